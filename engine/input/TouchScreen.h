#pragma once
// Whether the device has a touch screen, for what is shown by default only to fingers (the on-screen
// driving controls). A window asks SDL for its touch devices; a run without one (headless, the tests)
// stands for the phone the game is made for and counts as having one. The platform's answer can be
// replaced, as a test or a scenario does.
#include <optional>

namespace engine {

bool touchScreenPresent();
// Replaces what the platform reports (nothing: ask the platform again).
void setTouchScreenPresent(std::optional<bool> present);

}  // namespace engine
