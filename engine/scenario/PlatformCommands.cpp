// Scenario commands for what a phone's system does to the game: sending it to the background and
// bringing it back, and reporting the margins of screen cut-outs (these take the input system's event
// path, as the platform's own events do, and run one frame), and whether the device has a touch screen.
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchScreen.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

ScenarioOutcome injectPlatformEvent(ScenarioContext& c, const InputEvent& event) {
    InputSystem* system = InputSystem::current();
    if (!system) return ScenarioOutcome::failed("no input system is running");
    system->inject(event);
    c.runFrames(1);
    return ScenarioOutcome::passed();
}

ScenarioOutcome backgroundCommand(ScenarioContext& c, const Args&) {
    return injectPlatformEvent(c, AppBackgroundEvent{true});
}
ScenarioOutcome foregroundCommand(ScenarioContext& c, const Args&) {
    return injectPlatformEvent(c, AppBackgroundEvent{false});
}

std::optional<float> marginOf(const std::string& word) {
    try {
        std::size_t used = 0;
        const float margin = std::stof(word, &used);
        if (used == word.size() && margin >= 0 && std::isfinite(margin)) return margin;
    } catch (...) {
    }
    return std::nullopt;
}

std::string checkSafeArea(const Args& a) {
    for (const std::string& word : a)
        if (!marginOf(word)) return "\"" + word + "\" is not a margin in pixels";
    return "";
}

ScenarioOutcome safeAreaCommand(ScenarioContext& c, const Args& a) {
    return injectPlatformEvent(c, SafeAreaEvent{{*marginOf(a[0]), *marginOf(a[1]), *marginOf(a[2]), *marginOf(a[3])}});
}

std::string checkTouchScreen(const Args& a) {
    return a[0] == "yes" || a[0] == "no" ? "" : "touch-screen takes yes or no, not \"" + a[0] + "\"";
}

// Holds for the rest of the run; what reads it from then on (a scene's controls as it loads) sees it.
ScenarioOutcome touchScreenCommand(ScenarioContext&, const Args& a) {
    setTouchScreenPresent(a[0] == "yes");
    return ScenarioOutcome::passed();
}

}  // namespace

LANEWAY_SCENARIO_COMMAND("app-background", "app-background", 0, 0, backgroundCommand);
LANEWAY_SCENARIO_COMMAND("app-foreground", "app-foreground", 0, 0, foregroundCommand);
LANEWAY_SCENARIO_COMMAND("safe-area", "safe-area LEFT TOP RIGHT BOTTOM", 4, 4, safeAreaCommand, checkSafeArea);
LANEWAY_SCENARIO_COMMAND("touch-screen", "touch-screen yes|no", 1, 1, touchScreenCommand, checkTouchScreen);

}  // namespace engine
