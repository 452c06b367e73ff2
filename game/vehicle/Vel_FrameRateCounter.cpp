/*
 * Averages per-frame rates between label refreshes: onStart either removes the component or starts
 * the countdown, and onUpdate gathers samples until it runs out.
 */
#include "game/vehicle/Vel_FrameRateCounter.h"

#include <cstdio>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/persistence/Pax_Preferences.h"

LANEWAY_COMPONENT(Vel_FrameRateCounter) {
    t.field("updateInterval", &Vel_FrameRateCounter::updateInterval);
    t.field("uiText", &Vel_FrameRateCounter::uiText);
}

std::string Vel_FrameRateCounter::label(float framesPerSecond) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f - FPS", framesPerSecond);
    return text;
}

void Vel_FrameRateCounter::onStart() {
    auto debug = Pax_Preferences::debugData();
    if (!debug || !debug->fpsCounter) {
        scene().destroy(*this);
        return;
    }
    timeleft = updateInterval;
    if (uiText) uiText->object().setActive(true);
}

void Vel_FrameRateCounter::onUpdate() {
    // After the destroy request in onStart an update may still arrive; it must not touch the
    // label.
    if (isPendingDestroy()) return;
    const float dt = time().deltaTime();
    timeleft -= dt;
    accum += time().timeScale() / dt;
    ++frames;
    if (timeleft > 0) return;
    // The mean weighs frames, not time: at time scale 1, frames of 0.01 and 0.03 s give (100 +
    // 33.33) / 2 = 66.67, not 50.
    if (uiText) uiText->text = label(accum / static_cast<float>(frames));
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}
