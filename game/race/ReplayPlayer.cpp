/*
 * Plays the recorded race back on copies of the cars. Replay() finds the recorder, builds the
 * bodies and camera when there are none, enters the stage and starts at time 0. From then on
 * onUpdate() advances replayTime and show() poses the bodies, the camera and the labels from that
 * one value. Results() hides it all again and leaves the stage, keeping the bodies for another
 * replay.
 */
#include "game/race/ReplayPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/race/ReplayRecorder.h"
#include "game/race/Vel_SceneManager.h"

LANEWAY_ENUM(ReplayView, {{"Chase", 0}, {"Trackside", 1}});

LANEWAY_COMPONENT(ReplayPlayer) {
    t.field("controls", &ReplayPlayer::controls);
    t.field("clockText", &ReplayPlayer::clockText);
    t.field("pauseLabel", &ReplayPlayer::pauseLabel);
    t.field("speedLabel", &ReplayPlayer::speedLabel);
    t.field("viewLabel", &ReplayPlayer::viewLabel);
    t.field("playing", &ReplayPlayer::playing);
    t.field("paused", &ReplayPlayer::paused);
    t.field("speed", &ReplayPlayer::speed);
    t.field("replayTime", &ReplayPlayer::replayTime);
    t.field("view", &ReplayPlayer::view);
    t.operation("Replay", &ReplayPlayer::Replay);
    t.operation("TogglePause", &ReplayPlayer::TogglePause);
    t.operation("ToggleSpeed", &ReplayPlayer::ToggleSpeed);
    t.operation("SwitchView", &ReplayPlayer::SwitchView);
    t.operation("Results", &ReplayPlayer::Results);
    t.operation("Home", &ReplayPlayer::Home);
}

namespace {
constexpr float kFastSpeed = 2;
constexpr int kPlayer = 0;

// "1:03.4": minutes, seconds and tenths.
std::string replayClock(float seconds) {
    // Tenths are cut off, not rounded: 63.49 seconds is 634 tenths and shows as 1:03.4.
    const int tenths = static_cast<int>(std::floor(std::max(0.0f, seconds) * 10));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}
}  // namespace

Vel_SceneManager* ReplayPlayer::manager() {
    return scene().findComponent<Vel_SceneManager>();
}

float ReplayPlayer::length() const { return recorder_ ? recorder_->recording().length() : 0; }

int ReplayPlayer::tracksidePost() const {
    // Bodies are built only from recorded cars, so this test also covers reading the player's
    // recording below.
    if (view != ReplayView::Trackside || !cameras_ || bodies_.empty() || !recorder_) return -1;
    return cameras_->postFor(recorder_->recording().cars[kPlayer].at(replayTime).position);
}

// Speed and view are not reset here, so a second replay starts with the ones last chosen.
void ReplayPlayer::Replay() {
    if (playing) return;
    Vel_SceneManager* race = manager();
    if (!recorder_ && race) recorder_ = race->object().getComponent<ReplayRecorder>();
    if (!recorder_ || !controls || recorder_->recording().cars.empty()) {
        engine::log::warning("there is no recording of this race to replay");
        return;
    }
    if (bodies_.empty()) buildCars();
    // Must follow buildCars(), which fills racingCars_.
    stage_.enter(scene(), *controls, racingCars_);
    for (GhostBody& body : bodies_) body.root->setActive(true);
    camera_->object().setActive(true);
    camera_->setEnabled(true);
    playing = true;
    paused = false;
    replayTime = 0;
    // Shows the first picture at once instead of waiting for the next update.
    show();
}

void ReplayPlayer::buildCars() {
    const auto& cars = recorder_->recording().cars;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const ReplayCar& car = cars[i];
        engine::SceneObject* racing = recorder_->cars()[i].get();
        // Added even when null, so racingCars_ keeps the same indexes as the recording. bodies_
        // has no entry for a missing car, and show() relies on this difference to pair them.
        racingCars_.push_back(racing);
        if (!racing) continue;
        const auto carTemplate = engine::resources().find<engine::ObjectTemplate>(car.carTemplate);
        bodies_.push_back(buildReplayBody(scene(), *racing, carTemplate.get()));
    }
    std::vector<engine::Vector3> waypoints;
    if (Vel_SceneManager* race = manager())
        for (const auto& waypoint : race->Waypoints)
            if (waypoint) waypoints.push_back(waypoint->transform().position());
    // The list may be empty, for instance without a race manager; the trackside view then falls
    // back to the chase view.
    cameras_.emplace(std::move(waypoints));
    auto& cameraObject = scene().createObject("Replay Camera");
    cameraObject.setTag("MainCamera");
    camera_ = &cameraObject.addComponent<engine::Camera>();
    camera_->nearClip = 0.3f;
    camera_->farClip = 2500;
}

void ReplayPlayer::onUpdate() {
    if (!playing) return;
    // Unscaled time keeps running while the race's clock is stopped. A frame of 0.02 seconds at
    // speed 2 moves the replay by 0.04.
    if (!paused) replayTime += time().unscaledDeltaTime() * speed;
    if (replayTime >= length()) {
        replayTime = length();
        paused = true;  // held on the last picture; Play starts it again from the start
    }
    show();
}

void ReplayPlayer::onLateUpdate() {
    // Runs on every late update outside a replay, even before the first one, so restoreKeys() has
    // to cope with having nothing to restore.
    if (!playing) stage_.restoreKeys();
}

void ReplayPlayer::show() {
    const auto& cars = recorder_->recording().cars;
    std::size_t body = 0;
    // The body index advances only for cars that have a body: if car 1 of 0, 1 and 2 is missing,
    // bodies 0 and 1 take the samples of cars 0 and 2.
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (racingCars_[i] && body < bodies_.size()) poseGhostBody(bodies_[body++], cars[i].at(replayTime));
    const GhostSample followed = cars[kPlayer].at(replayTime);
    const CameraPose pose = view == ReplayView::Chase ? ReplayCameras::chase(followed) : cameras_->trackside(followed);
    camera_->object().transform().setPositionAndRotation(pose.position, pose.rotation);
    camera_->fieldOfView = pose.fieldOfView;
    showLabels();
}

void ReplayPlayer::showLabels() {
    if (clockText) clockText->SetText(replayClock(replayTime) + " / " + replayClock(length()));
    if (pauseLabel) pauseLabel->SetText(paused ? "PLAY" : "PAUSE");
    // The label names what the button will do next, not the present speed; the pause and view
    // labels work the same way.
    if (speedLabel) speedLabel->SetText(speed > 1 ? "1X" : "2X");
    if (viewLabel) viewLabel->SetText(view == ReplayView::Chase ? "TRACKSIDE" : "CHASE");
}

void ReplayPlayer::TogglePause() {
    if (!playing) return;
    // At the end onUpdate() has paused the replay. Without going back to 0, the next update would
    // find the end again and pause at once.
    if (paused && replayTime >= length()) replayTime = 0;
    paused = !paused;
    showLabels();
}

void ReplayPlayer::ToggleSpeed() {
    speed = speed > 1 ? 1 : kFastSpeed;
    showLabels();
}

void ReplayPlayer::SwitchView() {
    view = view == ReplayView::Chase ? ReplayView::Trackside : ReplayView::Chase;
    // Redraws at once so that the switch also shows while paused. Outside a replay the camera and
    // recorder may not exist yet, so only the choice is kept.
    if (playing) show();
}

void ReplayPlayer::Results() {
    // Lets Home() call this whether or not a replay is running.
    if (!playing) return;
    playing = false;
    for (GhostBody& body : bodies_) body.root->setActive(false);
    camera_->object().setActive(false);
    if (controls) controls->setActive(false);
    stage_.leave(scene());
}

void ReplayPlayer::Home() {
    // Leaves the stage before the start scene is loaded.
    Results();
    engine().loadScene("StartGame");
}

// Leaving the race some other way must not leave the next scene's clock stopped.
void ReplayPlayer::onDestroy() {
    if (stage_.entered()) engine().time().setTimeScale(1);
}
