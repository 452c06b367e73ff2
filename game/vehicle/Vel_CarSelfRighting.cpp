#include "game/vehicle/Vel_CarSelfRighting.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

LANEWAY_COMPONENT(Vel_CarSelfRighting) {
    t.field("m_WaitTime", &Vel_CarSelfRighting::m_WaitTime);
    t.field("m_VelocityThreshold", &Vel_CarSelfRighting::m_VelocityThreshold);
    t.field("m_LastOkTime", &Vel_CarSelfRighting::m_LastOkTime);
    t.operation("RightCar", &Vel_CarSelfRighting::RightCar);
}

void Vel_CarSelfRighting::onStart() { m_Rigidbody = object().getComponent<engine::Rigidbody>(); }

namespace {
// A car leaning further than this (about 73 degrees from upright) cannot drive off on its own: on its
// side, W and S do nothing. Leaning less, it is on a bank or a slope and drives on.
constexpr float kUprightAbove = 0.3f;
}  // namespace

void Vel_CarSelfRighting::onUpdate() {
    const float now = static_cast<float>(time().time());
    const bool upright = transform().up().y >= kUprightAbove;
    const bool moving = m_Rigidbody && m_Rigidbody->velocity().length() > m_VelocityThreshold;
    if (upright || moving) m_LastOkTime = now;
    if (now > m_LastOkTime + m_WaitTime) RightCar();
}

// Keeps the heading; a car standing on its nose or tail takes the heading its roof points to.
void Vel_CarSelfRighting::RightCar() {
    engine::Vector3 heading = transform().forward();
    heading.y = 0;
    if (heading.length() < 0.01f) heading = {transform().up().x, 0, transform().up().z};
    transform().setPosition(transform().position() + engine::Vector3::up());
    transform().setRotation(engine::Quaternion::lookRotation(heading));
}
