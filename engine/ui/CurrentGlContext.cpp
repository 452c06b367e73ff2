/*
 * Asks EGL for the current context first, then falls back to SDL's answer.
 */
#include "engine/ui/CurrentGlContext.h"

#include <SDL.h>
#include <epoxy/egl.h>

namespace engine {

const void* currentGlContext() {
    if (EGLContext context = eglGetCurrentContext(); context != EGL_NO_CONTEXT) return context;
    return SDL_GL_GetCurrentContext();
}

}  // namespace engine
