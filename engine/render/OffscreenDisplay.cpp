/*
 * Opens a surfaceless EGL display in fixed steps: display, initialisation, API choice, context,
 * make current. A failing step logs the EGL error and yields null. The finished object keeps the
 * context and the requested size, and its methods make that context current before they touch GL.
 */
#include "engine/render/OffscreenDisplay.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// eglGetError also resets the error, so this must run before the next EGL call.
std::string eglFailure(const std::string& step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string("offscreen display: ") + step + " failed (EGL error " + code + ")";
}

EGLDisplay openSurfacelessDisplay() {
    // The function belongs to an EGL extension, so it is looked up at run time and may be absent.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

EGLContext createContext(EGLDisplay display, GraphicsApi api) {
    const EGLint core[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                           EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    const EGLint es[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // No config: the surfaceless context never has a surface of its own.
    return eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, api == GraphicsApi::GLES30 ? es : core);
}

}  // namespace

std::unique_ptr<Display> Display::openOffscreen(int width, int height, GraphicsApi api) {
    EGLDisplay display = openSurfacelessDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        log::error(eglFailure("opening the surfaceless platform"));
        return nullptr;
    }
    // eglCreateContext makes a context for the API bound at that moment, so this has to come
    // first.
    if (!eglBindAPI(api == GraphicsApi::GLES30 ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) {
        log::error(eglFailure(std::string("choosing ") + graphicsApiName(api)));
        return nullptr;
    }
    EGLContext context = createContext(display, api);
    if (context == EGL_NO_CONTEXT) {
        log::error(eglFailure(std::string("creating an ") + graphicsApiName(api) + " context"));
        return nullptr;
    }
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // Logged before the context is destroyed, because that call would replace the error code.
        log::error(eglFailure("making the context current"));
        eglDestroyContext(display, context);
        return nullptr;
    }
    auto result = std::make_unique<OffscreenDisplay>(display, context, width, height);
    result->refreshSize();
    return result;
}

OffscreenDisplay::OffscreenDisplay(EGLDisplay display, EGLContext context, int width, int height)
    : display_(display), context_(context), width_(width), height_(height) {}

OffscreenDisplay::~OffscreenDisplay() {
    makeCurrent();
    // The frame's GL objects can be freed only while their context is current; the context is then
    // unbound so that destroying it takes effect at once.
    frame().release();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void OffscreenDisplay::present() {
    makeCurrent();
    // There is no surface to swap, so flushing is what sends the queued drawing on its way.
    glFlush();
}

void OffscreenDisplay::makeCurrent() {
    if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

void OffscreenDisplay::readDrawableSize(int& width, int& height) const {
    width = width_;
    height = height_;
}

}  // namespace engine
