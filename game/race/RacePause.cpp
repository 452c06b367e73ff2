/*
 * Pauses by setting the engine's time scale to 0 and resumes by setting it to 1, showing or hiding
 * the panel to match. The paused flag makes repeated calls harmless and tells onDestroy() whether
 * the clock must be restarted.
 */
#include "game/race/RacePause.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

LANEWAY_COMPONENT(RacePause) {
    t.field("pausePanel", &RacePause::pausePanel);
    t.field("paused", &RacePause::paused);
    t.operation("Pause", &RacePause::Pause);
    t.operation("Resume", &RacePause::Resume);
    t.operation("TogglePause", &RacePause::TogglePause);
}

void RacePause::Pause() {
    if (paused) return;
    paused = true;
    engine().time().setTimeScale(0);
    if (pausePanel) pausePanel->setActive(true);
}

void RacePause::Resume() {
    // Without this check a stray Resume() would restart a clock that this component had not
    // stopped.
    if (!paused) return;
    paused = false;
    engine().time().setTimeScale(1);
    if (pausePanel) pausePanel->setActive(false);
}

void RacePause::TogglePause() { paused ? Resume() : Pause(); }

// Leaving the race while paused (Home, Restart) must not stop the next scene's clock.
void RacePause::onDestroy() {
    if (paused) engine().time().setTimeScale(1);
}
