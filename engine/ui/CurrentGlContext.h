#pragma once
// Which OpenGL context is current on this thread: the offscreen EGL one or the window's (SDL), or
// nullptr when none is. GL must not be called without one, so code that outlives its context asks.
namespace engine {

const void* currentGlContext();

}  // namespace engine
