/*
 * Compares the input's background flag with holding_ each frame and acts only when they differ, so
 * the saved values are never overwritten by the stopped ones.
 */
#include "engine/services/BackgroundPause.h"

#include "engine/audio/GlobalAudioPause.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

BackgroundPause::BackgroundPause(Engine& engine) : engine_(engine) { engine_.addService(*this); }

BackgroundPause::~BackgroundPause() {
    // Without this, destruction while in the background would leave time and sound stopped.
    if (holding_) letGo();
    engine_.removeService(*this);
}

void BackgroundPause::beginFrame() {
    const bool away = input().inBackground();
    if (away && !holding_) hold();
    else if (!away && holding_) letGo();
}

void BackgroundPause::hold() {
    // Both settings are read before being changed; a time scale of 0 saved here comes back as 0.
    timeScaleBefore_ = engine_.time().timeScale();
    audioPausedBefore_ = globalAudioPause();
    engine_.time().setTimeScale(0);
    setGlobalAudioPause(true);
    holding_ = true;
    log::info("in the background: time and sound stopped");
}

void BackgroundPause::letGo() {
    engine_.time().setTimeScale(timeScaleBefore_);
    setGlobalAudioPause(audioPausedBefore_);
    holding_ = false;
    log::info("back on screen: time and sound as they were");
}

}  // namespace engine
