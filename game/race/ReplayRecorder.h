#pragma once
// Records every car of the race for the replay, from the start signal on: a sample of each car
// 20 times a second of race time. Added by the race manager to its own object. Nothing is
// recorded while time stands still (a pause, the replay itself), and recording ends after an
// hour of race so a forgotten race cannot fill memory.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/race/ReplayRecording.h"

class Vel_SceneManager;
class Vel_CarController;

class ReplayRecorder : public engine::Component {
public:
    static constexpr float kLongestRace = 3600;

    const ReplayRecording& recording() const { return recording_; }
    // The racing car of each recorded car, in the recording's order.
    const std::vector<engine::Ref<engine::SceneObject>>& cars() const { return cars_; }
    // Race seconds recorded so far.
    float clock() const { return static_cast<float>(clock_); }

    void onPhysicsStep() override;

private:
    void begin();
    void sampleEveryCar(float t);

    engine::Ref<Vel_SceneManager> manager_;
    std::vector<engine::Ref<engine::SceneObject>> cars_;
    std::vector<engine::Ref<Vel_CarController>> controllers_;
    ReplayRecording recording_;
    SampleSchedule schedule_;
    double clock_ = 0;
    bool started_ = false;
};

void addReplayRecorder(engine::SceneObject& raceManager);
