/*
 * Keeps a single-sample frame buffer at the drawable's size, never below 1x1, and reads it back
 * for pictures.
 */
#include "engine/render/Display.h"

namespace engine {

void Display::refreshSize() {
    int w = 0, h = 0;
    readDrawableSize(w, h);
    width_ = w < 1 ? 1 : w;
    height_ = h < 1 ? 1 : h;
    frame_.ensure(width_, height_, 0);
}

Picture Display::readFrame() {
    makeCurrent();
    // Before any refresh there is no buffer to read, so one is made here.
    if (!frame_.valid()) refreshSize();
    return {frame_.width(), frame_.height(), frame_.readPixels()};
}

bool Display::saveScreenshot(const std::filesystem::path& png) { return readFrame().savePng(png); }

}  // namespace engine
