#pragma once
// Builds the triangles of a scene's user interface for a window size: every enabled graphic of every
// laid-out widget, parents before children, canvases by sort order.
#include "engine/core/Scene.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void paintUserInterface(const Scene& scene, Vector2 screenPixels, UiDrawList& out);

}  // namespace engine
