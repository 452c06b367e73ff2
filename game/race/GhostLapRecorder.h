#pragma once
// Records the player's car while racing: a sample every 1/20 s of race time (the car's pose,
// steer, wheel spin, brake light, nitro) and the lap clock at each waypoint. At each lap's end the
// lap is offered to the ghost store, which keeps it when it is the track's fastest.
// Added by the race manager to its own object; it reads the player's lap and waypoint progress.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/race/GhostLap.h"

class Vel_SceneManager;
class Vel_CarController;

class GhostLapRecorder : public engine::Component {
public:
    // The lap being driven, as recorded so far.
    const GhostLap& currentLap() const { return lap_; }
    // The lap completed last (empty before the first).
    const GhostLap& previousLap() const { return previousLap_; }
    // Seconds since the player's current lap began, on physics time; also between steps.
    float lapClock() const;
    // How many laps the player has completed; the ghost restarts when it grows.
    int lapsCompleted() const { return lapsCompleted_; }
    bool recording() const { return recording_; }
    // The player has finished the race: nothing more is recorded.
    bool finished() const { return finished_; }

    void onPhysicsStep() override;

private:
    void begin();
    void followProgress();
    void endLap();
    void takeSampleIfDue();

    engine::Ref<Vel_SceneManager> manager_;
    engine::Ref<engine::SceneObject> car_;
    engine::Ref<Vel_CarController> controller_;
    GhostLap lap_;
    GhostLap previousLap_;
    double clock_ = 0;  // race seconds at this physics step
    double lapStart_ = 0;
    double lastStepAt_ = 0;  // the engine's physics time at the last step, for lapClock between steps
    SampleSchedule schedule_;
    int lapsCompleted_ = 0;
    int waypointsSeen_ = 0;
    bool recording_ = false;
    bool finished_ = false;
};
