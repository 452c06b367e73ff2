/*
 * Samples the race's cars on physics steps, once the manager on the same object reports the race
 * started. The first such step builds three parallel lists, the cars, their controllers and their
 * recordings, and later steps append to those recordings whenever the sample schedule says one is
 * due. The race clock advances only here, after the sampling, so the first sample is taken at time
 * 0.
 */
#include "game/race/ReplayRecorder.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/Vel_SceneManager.h"
#include "game/vehicle/Vel_CarController.h"

LANEWAY_COMPONENT(ReplayRecorder) {}

namespace {
constexpr float kReservedSeconds = 180;

// Racer k >= 1 drives opponent car k - 1, as the race manager spawns them.
std::string carTemplateOf(const Vel_SceneManager& manager, int racer) {
    if (racer == 0) return manager.playerCarTemplate();
    auto opponents = Pax_Preferences::opponentVehicles();
    // Racer 3 reads vehicles[2]; with only two opponents listed, 3 - 1 is not below 2 and the name
    // stays empty.
    if (!opponents || racer - 1 >= static_cast<int>(opponents->vehicles.size())) return "";
    return opponents->vehicles[racer - 1].name();
}
}  // namespace

void addReplayRecorder(engine::SceneObject& raceManager) { raceManager.addComponent<ReplayRecorder>(); }

void ReplayRecorder::onPhysicsStep() {
    if (!manager_) manager_ = object().getComponent<Vel_SceneManager>();
    if (!manager_ || !manager_->startedRace || clock_ > kLongestRace) return;
    if (!started_) begin();
    const float t = static_cast<float>(clock_);
    if (schedule_.due(t, time().fixedDeltaTime())) {
        sampleEveryCar(t);
        schedule_.taken();
    }
    clock_ += time().fixedDeltaTime();
}

void ReplayRecorder::begin() {
    started_ = true;
    for (int k = 0; k < manager_->racerCount(); ++k) {
        engine::SceneObject* car = manager_->racerInfo[k].racer.get();
        // A missing car is left out of all three lists at once, so an index means the same car in
        // each. It need not be the racer's number, which is why the template is looked up by k.
        if (!car) continue;
        cars_.emplace_back(car);
        controllers_.emplace_back(car->getComponent<Vel_CarController>());
        recording_.cars.push_back({car->name(), carTemplateOf(*manager_, k), {}});
        // Room for three minutes up front, so a usual race never copies its samples on a physics step.
        recording_.cars.back().samples.reserve(static_cast<std::size_t>(kReservedSeconds / GhostSample::kInterval));
    }
}

void ReplayRecorder::sampleEveryCar(float t) {
    for (std::size_t i = 0; i < cars_.size(); ++i)
        if (cars_[i]) recording_.cars[i].samples.push_back(sampleCar(*cars_[i], controllers_[i].get(), t));
}
