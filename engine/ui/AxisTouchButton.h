#pragma once
// An on-screen pedal or steering button: while pressed it holds a virtual axis at pressedValue, and
// on release (or when it is switched off mid-press) it puts releasedValue back.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class AxisTouchButton : public Component, public PointerHandler {
public:
    std::string axisName = "Horizontal";
    float pressedValue = 1;
    float releasedValue = 0;

    bool isPressed() const { return pressed_; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { release(); }
    void onDisable() override { release(); }

private:
    void release();
    bool pressed_ = false;
};

}  // namespace engine
