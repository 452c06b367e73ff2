#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context (libepoxy loads the functions), vsync on.
// Events are pumped by the input module; this class only reads the drawable size and swaps.
#include <SDL.h>

#include "engine/render/Display.h"

namespace engine {

class WindowDisplay : public Display {
public:
    WindowDisplay(SDL_Window* window, SDL_GLContext context);
    ~WindowDisplay() override;

    void present() override;
    void toggleFullscreen() override;
    SDL_Window* window() override { return window_; }
    void makeCurrent() override;

protected:
    void readDrawableSize(int& width, int& height) const override;

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

}  // namespace engine
