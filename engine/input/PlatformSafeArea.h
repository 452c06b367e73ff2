#pragma once
// The screen cut-out margins as the platform reports them, from whichever thread it runs on (on
// Android the activity's window insets arrive on its UI thread, maybe before the game's loop runs).
// The SDL input source hands the latest report to the game as a SafeAreaEvent.
#include <optional>

#include "engine/input/InputEvent.h"

namespace engine {

void reportSafeArea(SafeAreaInsets insets);
// The report made since the last call, if any.
std::optional<SafeAreaInsets> takeReportedSafeArea();

}  // namespace engine
