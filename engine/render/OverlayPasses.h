#pragma once
// The overlay passes of the whole process, drawn by every render service (the window and the
// headless screenshots alike). The user interface appends its pass here once.
#include <vector>

#include "engine/render/OverlayPass.h"

namespace engine {

std::vector<OverlayPass*>& overlayPasses();

}  // namespace engine
