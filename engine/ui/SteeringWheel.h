#pragma once
// An on-screen steering wheel turned by dragging round its centre. The turn follows the pointer's
// angle about the centre (clockwise positive) up to maxAngle degrees either way and sets the axis to
// the turn over maxAngle. Released, it returns to straight at returnSpeed degrees per second (real
// time). The wheel's picture turns with it.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class SteeringWheel : public Component, public PointerHandler {
public:
    std::string axisName = "Horizontal";
    float maxAngle = 200;
    float returnSpeed = 400;

    float angle() const { return angle_; }

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent&) override { held_ = false; }
    void onUpdate() override;
    void onDisable() override;

private:
    float pointerAngle(Vector2 position) const;
    void setAngle(float degrees);

    float angle_ = 0;
    float lastPointerAngle_ = 0;
    bool held_ = false;
};

}  // namespace engine
