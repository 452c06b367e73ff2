#pragma once
// A display without a window: an EGL context on Mesa's surfaceless platform. Drawing goes to the
// frame buffer only, so it works with no X server, no Wayland and no GPU (llvmpipe).
#include <epoxy/egl.h>

#include "engine/render/Display.h"

namespace engine {

class OffscreenDisplay : public Display {
public:
    OffscreenDisplay(EGLDisplay display, EGLContext context, int width, int height);
    ~OffscreenDisplay() override;

    void present() override;
    void makeCurrent() override;

protected:
    void readDrawableSize(int& width, int& height) const override;

private:
    EGLDisplay display_;
    EGLContext context_;
    int width_;
    int height_;
};

}  // namespace engine
