// The drive test pad's generator: puts the selected car on the pad as "Player".
#include "engine/content/DocumentBuilder.h"
#include "engine/content/Generators.h"
#include "game/persistence/Pax_Preferences.h"

namespace {
engine::Json unfrozen() {
    engine::Json free = engine::Json::object();
    for (const char* axis : {"freezePositionX", "freezePositionY", "freezePositionZ", "freezeRotationX", "freezeRotationY",
                             "freezeRotationZ"})
        free[axis] = false;
    return free;
}
}  // namespace

LANEWAY_GENERATOR(driveTestCar) {
    auto vehicles = Pax_Preferences::playableVehicles();
    if (!vehicles || vehicles->vehicles.empty()) context.fail("the car roster cannot be read");
    const int selected = Pax_Preferences::GetVehicleNumber();
    if (selected < 0 || selected >= static_cast<int>(vehicles->vehicles.size()))
        context.fail("the selected car number " + std::to_string(selected) + " is not in the roster");
    // Launched straight into the pad, no garage has told the races which car drives: the unit
    // every car shows follows this one.
    if (auto races = Pax_Preferences::raceData()) races->vehicleNumber = selected;
    const engine::Json position = context.arguments.value("position", engine::Json::array({0, 0.2, 0}));
    context.builder.buildObject({{"name", "Player"},
                                 {"tag", "Player"},
                                 {"template", vehicles->vehicles[static_cast<std::size_t>(selected)].name()},
                                 {"position", position},
                                 // The pad has no start signal: the car drives at once.
                                 {"overrides", engine::Json::array({{{"type", "Rigidbody"}, {"fields", {{"constraints", unfrozen()}}}}})}});
}
