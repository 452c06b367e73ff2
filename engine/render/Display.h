#pragma once
// Where frames are drawn: an SDL2 window with an OpenGL 3.3 core (or ES 3.0) context, or an offscreen EGL context
// that needs no display at all (tests, headless screenshots). Either way the renderer draws into the
// display's frame buffer; present() shows it and saveScreenshot() writes the last one drawn.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/FrameTarget.h"
#include "engine/render/GraphicsApi.h"
#include "engine/render/Picture.h"

struct SDL_Window;

namespace engine {

class Display {
public:
    // Resizable, vsync. nullptr (after logging why) when there is no display to open a window on.
    static std::unique_ptr<Display> openWindow(int width, int height, const std::string& title,
                                               GraphicsApi api = defaultGraphicsApi());
    // A surfaceless Mesa context with a frame buffer of that size; nullptr (logged) when unavailable.
    static std::unique_ptr<Display> openOffscreen(int width, int height, GraphicsApi api = defaultGraphicsApi());

    virtual ~Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Drawable size in pixels, updated by refreshSize() (the renderer calls it every frame).
    int width() const { return width_; }
    int height() const { return height_; }

    virtual void present() = 0;
    virtual void toggleFullscreen() {}
    virtual SDL_Window* window() { return nullptr; }
    bool saveScreenshot(const std::filesystem::path& png);
    Picture readFrame();

    // For the renderer.
    virtual void makeCurrent() = 0;
    void refreshSize();
    FrameTarget& frame() { return frame_; }

protected:
    Display() = default;
    virtual void readDrawableSize(int& width, int& height) const = 0;

private:
    FrameTarget frame_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
