/*
 * Holds one process-wide list of pass pointers, created on first use.
 */
#include "engine/render/OverlayPasses.h"

namespace engine {

std::vector<OverlayPass*>& overlayPasses() {
    static std::vector<OverlayPass*> passes;
    return passes;
}

}  // namespace engine
