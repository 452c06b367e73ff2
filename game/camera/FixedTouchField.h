#pragma once
// A touch area of the on-foot screen: reports each frame how far the finger holding it moved.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"

class FixedTouchField : public engine::Component, public engine::PointerHandler {
public:
    engine::Vector2 TouchDist;
    engine::Vector2 PointerOld;
    int PointerId = 0;
    bool Pressed = false;

    void onUpdate() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
};
