#pragma once
// Reads SDL's event queue once a window exists (SDL video is initialised) and turns what it finds into
// input events: keys, mouse, fingers, game controllers (opened as they are plugged in), the
// accelerometer, window size changes and the request to quit; and the cut-out margins the platform
// reported (PlatformSafeArea.h).
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class SdlInputSource {
public:
    SdlInputSource() = default;
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Appends the events that arrived since the last call; does nothing without a window.
    void poll(std::vector<InputEvent>& out);

private:
    void start();
    void openAccelerometer();

    bool started_ = false;
    void* accelerometer_ = nullptr;  // SDL_Sensor*
};

}  // namespace engine
