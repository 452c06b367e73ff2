/*
 * Computes a wheel's centre and axes in its body's frame and keeps them while their inputs stay
 * the same. An update compares the inputs with the stored copies, including the chain of local
 * poses from the wheel up to the body; on a difference it stores the new inputs before deriving
 * the frame from the scene transforms.
 */
#include "engine/physics/WheelMount.h"

#include "engine/core/Transform.h"
#include "engine/physics/Wheel.h"

namespace engine {

WheelMount::LocalPose WheelMount::localPoseOf(const Transform& t) {
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

bool WheelMount::LocalPose::operator==(const LocalPose& o) const {
    const Quaternion& q = o.rotation;
    return position == o.position && scale == o.scale && rotation.x == q.x && rotation.y == q.y && rotation.z == q.z &&
           rotation.w == q.w;
}

bool WheelMount::matches(const Wheel& wheel, const Transform& body, Vector3 bodyScale, Vector3 centerOfMass) const {
    if (&body != body_ || bodyScale != bodyScale_ || centerOfMass != centerOfMass_ || wheel.center != wheelCenter_)
        return false;
    std::size_t link = 0;
    // A null t means the chain ended without meeting the body. The length checks catch an object
    // inserted or removed in between.
    for (const Transform* t = &wheel.transform(); t != &body; t = t->parent(), ++link)
        if (!t || link == links_.size() || localPoseOf(*t) != links_[link]) return false;
    return link == links_.size();
}

void WheelMount::update(const Wheel& wheel, const Transform& body, Vector3 bodyScale, Vector3 centerOfMass) {
    if (matches(wheel, body, bodyScale, centerOfMass)) return;
    links_.clear();
    for (const Transform* t = &wheel.transform(); t && t != &body; t = t->parent()) links_.push_back(localPoseOf(*t));
    body_ = &body;
    bodyScale_ = bodyScale;
    centerOfMass_ = centerOfMass;
    wheelCenter_ = wheel.center;

    const Transform& w = wheel.transform();
    const Quaternion toBody = inverse(body.rotation());
    const Vector3 worldCenterOfMass = body.position() + body.rotation() * centerOfMass;
    const Quaternion axes = toBody * w.rotation();
    // Only the body's rotation is undone, so the offset stays in world lengths.
    center = toBody * (w.transformPoint(wheel.center) - worldCenterOfMass);
    right = axes * Vector3::right();
    up = axes * Vector3::up();
    forward = axes * Vector3::forward();
}

}  // namespace engine
