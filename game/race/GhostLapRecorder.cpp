/*
 * Builds up the player's lap one physics step at a time, once the race has started. Each step
 * first catches up with waypoints and lap ends, then takes a sample if one is due, and advances
 * clock_ last, so everything noted in a step carries the same time and the first step counts as 0.
 */
#include "game/race/GhostLapRecorder.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/race/GhostLaps.h"
#include "game/race/Vel_SceneManager.h"
#include "game/vehicle/Vel_CarController.h"

LANEWAY_COMPONENT(GhostLapRecorder) {}

float GhostLapRecorder::lapClock() const {
    if (!recording_) return 0;
    // Held between zero and one step, so a long frame cannot run the lap clock far ahead of the
    // physics.
    const double sinceStep = std::clamp(time().time() - lastStepAt_, 0.0, double(time().fixedDeltaTime()));
    return static_cast<float>(clock_ - lapStart_ + sinceStep);
}

void GhostLapRecorder::onPhysicsStep() {
    if (finished_) return;
    if (!manager_) manager_ = object().getComponent<Vel_SceneManager>();
    if (!manager_ || !manager_->startedRace || manager_->racerInfo.empty()) return;
    if (!recording_) begin();
    if (!car_) return;
    lastStepAt_ = time().time();
    followProgress();
    if (!finished_) takeSampleIfDue();
    clock_ += time().fixedDeltaTime();
}

void GhostLapRecorder::begin() {
    recording_ = true;
    car_ = manager_->racerInfo[0].racer;
    if (car_) controller_ = car_->getComponent<Vel_CarController>();
    lap_.track = scene().name();
    lap_.car = manager_->playerCarTemplate();
}

// Waypoint passes and lap ends happen in the physics world's step, so they show at the next step.
void GhostLapRecorder::followProgress() {
    const RacerInfo& player = manager_->racerInfo[0];
    // lap counts the one being driven: at lap 3 two are done, and three once finishedRace is set.
    const int lapsDone = player.finishedRace ? player.lap : player.lap - 1;
    // Waypoints passed within one step all get that step's time.
    for (; waypointsSeen_ < player.nextWP; ++waypointsSeen_) lap_.splits.push_back(static_cast<float>(clock_ - lapStart_));
    if (lapsDone > lapsCompleted_) endLap();
    finished_ = player.finishedRace;
}

void GhostLapRecorder::endLap() {
    const float lapTime = static_cast<float>(clock_ - lapStart_);
    // Taken whether or not the schedule asks, so the recording reaches exactly to lapTime.
    lap_.samples.push_back(sampleCar(*car_, controller_.get(), lapTime));
    lap_.splits.push_back(lapTime);
    lap_.lapTime = lapTime;
    offerGhostLap(lap_);
    ++lapsCompleted_;
    // Unless the race is over, this step goes on to takeSampleIfDue with a lap time of 0, the
    // start of the new lap.
    lapStart_ = clock_;
    waypointsSeen_ = 0;
    previousLap_ = lap_;
    // Only the lists are emptied; track and car were set once in begin and hold for the next lap.
    lap_.samples.clear();
    lap_.splits.clear();
    schedule_.restart();
}

void GhostLapRecorder::takeSampleIfDue() {
    const float t = static_cast<float>(clock_ - lapStart_);
    if (!schedule_.due(t, time().fixedDeltaTime())) return;
    lap_.samples.push_back(sampleCar(*car_, controller_.get(), t));
    schedule_.taken();
}
