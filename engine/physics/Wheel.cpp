/*
 * Registers a wheel's settings as fields and its live state as properties, enters and leaves the
 * physics world as the component is enabled and disabled, and builds the visible pose from
 * suspension travel, steering and spin. The state it reads is written by the wheel solver during a
 * step.
 */
#include "engine/physics/Wheel.h"

#include "engine/core/AuthoredCheck.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

LANEWAY_COMPONENT(Wheel) {
    t.field("radius", &Wheel::radius);
    t.field("mass", &Wheel::mass);
    t.field("dampingRate", &Wheel::dampingRate);
    t.field("suspensionDistance", &Wheel::suspensionDistance);
    t.field("center", &Wheel::center);
    t.field("suspensionSpring", &Wheel::suspensionSpring);
    t.field("forwardFriction", &Wheel::forwardFriction);
    t.field("sidewaysFriction", &Wheel::sidewaysFriction);
    t.field("motorTorque", &Wheel::motorTorque);
    t.field("brakeTorque", &Wheel::brakeTorque);
    t.field("steerAngle", &Wheel::steerAngle);
    t.property("isGrounded", &Wheel::isGrounded);
    t.property("rpm", &Wheel::rpm);
    t.property("spinSpeed", &Wheel::spinSpeed);
    t.property("compression", &Wheel::compression);
}

void Wheel::onEnable() { scene().service<PhysicsWorld>().addWheel(*this); }

void Wheel::onDisable() {
    // Without a world there is nothing to leave, but the contact is still cleared so that a
    // disabled wheel stops reporting ground.
    if (auto* world = scene().findService<PhysicsWorld>()) world->removeWheel(*this);
    grounded_ = false;
    hit_ = {};
}

float Wheel::spinSpeed() const { return spinRadiansPerSecond_ * kRad2Deg; }

float Wheel::rpm() const { return spinRadiansPerSecond_ * 60.0f / (2 * kPi); }

void Wheel::worldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    // The unused travel is what the wheel hangs below center: with a travel of 0.3 and a
    // compression of 0.1, it sits 0.2 lower.
    position = t.transformPoint(center) - t.up() * (suspensionDistance - compression_);
    // The roll applies first, about the wheel's own axle, then the steering. Swapping those two
    // factors would make a steered wheel wobble about the unsteered axle.
    rotation = t.rotation() * Quaternion::euler(0, steerAngle, 0) * Quaternion::euler(spinAngleDegrees_, 0, 0);
}

Vector3 Wheel::worldPosition() const {
    Vector3 position;
    Quaternion rotation;
    worldPose(position, rotation);
    return position;
}

Quaternion Wheel::worldRotation() const {
    Vector3 position;
    Quaternion rotation;
    worldPose(position, rotation);
    return rotation;
}

void Wheel::checkAuthored(const ReadContext& context) const {
    requireAuthored(context, "radius", isPositive(radius), "the radius must be above 0");
    requireAuthored(context, "mass", isPositive(mass), "the mass must be above 0");
    requireAuthored(context, "suspensionDistance", isNonNegative(suspensionDistance),
                    "the suspension distance must be 0 or more");
}

}  // namespace engine
