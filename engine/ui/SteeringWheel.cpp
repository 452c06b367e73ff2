/*
 * Turns pointer movement about a widget's centre into an axis value. A press stores the pointer's
 * angle, a drag adds the change since the stored one, and a frame update lets a released wheel run
 * back. Every turn goes through setAngle, which keeps the stored angle, the rotation and the
 * virtual axis in step.
 */
#include "engine/ui/SteeringWheel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/input/VirtualAxes.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LANEWAY_COMPONENT(SteeringWheel) {
    t.field("axisName", &SteeringWheel::axisName);
    t.field("maxAngle", &SteeringWheel::maxAngle);
    t.field("returnSpeed", &SteeringWheel::returnSpeed);
    t.property("angle", &SteeringWheel::angle);
}

float SteeringWheel::pointerAngle(Vector2 position) const {
    const auto* rt = object().getComponent<RectTransform>();
    const Vector2 d = position - (rt ? rt->screenRect().center() : Vector2{});
    // y points down on the screen, so atan2 grows clockwise.
    return std::atan2(d.y, d.x) * kRad2Deg;
}

void SteeringWheel::onPointerDown(const PointerEvent& e) {
    held_ = true;
    lastPointerAngle_ = pointerAngle(e.position);
}

void SteeringWheel::onDrag(const PointerEvent& e) {
    if (!held_) return;
    const float now = pointerAngle(e.position);
    // Accumulating the short way round lets the wheel turn past half a revolution.
    setAngle(angle_ + deltaAngle(lastPointerAngle_, now));
    // Moves on even while the clamp holds the wheel at its limit, so dragging back turns it at
    // once instead of first undoing the overshoot.
    lastPointerAngle_ = now;
}

void SteeringWheel::onUpdate() {
    if (!held_ && angle_ != 0) setAngle(moveTowards(angle_, 0, returnSpeed * time().unscaledDeltaTime()));
}

void SteeringWheel::onDisable() {
    held_ = false;
    setAngle(0);
}

void SteeringWheel::setAngle(float degrees) {
    angle_ = clamp(degrees, -maxAngle, maxAngle);
    if (auto* rt = object().getComponent<RectTransform>()) rt->rotation = angle_;
    // With maxAngle 200, a turn of -50 gives -0.25. A maxAngle of 0 gives 0 rather than a division
    // by zero.
    virtualAxes().set(axisName, maxAngle > 0 ? angle_ / maxAngle : 0);
}

}  // namespace engine
