#pragma once
// An on-screen stick: dragging from a press moves the handle (up to `range` canvas units from the
// centre) and sets the horizontal and vertical axes to the offset over the range, -1..1 each, with
// up positive. Release centres it and sets both axes to 0. An empty axis name is not set.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class VirtualJoystick : public Component, public PointerHandler {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float range = 100;
    Ref<RectTransform> handle;

    Vector2 value() const { return value_; }

    void onPointerDown(const PointerEvent& e) override { follow(e.position); }
    void onDrag(const PointerEvent& e) override { follow(e.position); }
    void onPointerUp(const PointerEvent&) override { centre(); }
    void onDisable() override { centre(); }

private:
    void follow(Vector2 pointer);
    void centre();
    void apply(Vector2 offsetUnits);

    Vector2 value_;
};

}  // namespace engine
