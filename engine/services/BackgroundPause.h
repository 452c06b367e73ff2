#pragma once
// Holds the game still while the app is in the background (a phone's home button, a call): time
// stops and every sound is silenced when the platform says the app will leave the screen, and both
// come back as they were when it returns, so a game the player had paused stays paused.
// Reads the input state, so it goes after the input system among the engine's services.
//
//   engine::BackgroundPause backgroundPause(engine);   // registers itself
#include "engine/core/EngineService.h"

namespace engine {

class Engine;

class BackgroundPause : public EngineService {
public:
    explicit BackgroundPause(Engine& engine);
    ~BackgroundPause() override;
    BackgroundPause(const BackgroundPause&) = delete;
    BackgroundPause& operator=(const BackgroundPause&) = delete;

    bool holding() const { return holding_; }

    void beginFrame() override;

private:
    void hold();
    void letGo();

    Engine& engine_;
    bool holding_ = false;
    float timeScaleBefore_ = 1;
    bool audioPausedBefore_ = false;
};

}  // namespace engine
