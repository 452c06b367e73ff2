#include "engine/input/TouchScreen.h"

#include <SDL.h>

namespace engine {
namespace {
std::optional<bool>& injected() {
    static std::optional<bool> present;
    return present;
}
}  // namespace

bool touchScreenPresent() {
    if (injected()) return *injected();
    // SDL learns of touch devices when its video starts; without video there is no screen to ask.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return true;
    return SDL_GetNumTouchDevices() > 0;
}

void setTouchScreenPresent(std::optional<bool> present) { injected() = present; }

}  // namespace engine
