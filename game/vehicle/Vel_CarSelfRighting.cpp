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

void Vel_CarSelfRighting::onUpdate() {
    const float now = static_cast<float>(time().time());
    const bool upright = transform().up().y > 0;
    const bool moving = m_Rigidbody && m_Rigidbody->velocity().length() > m_VelocityThreshold;
    if (upright || moving) m_LastOkTime = now;
    if (now > m_LastOkTime + m_WaitTime) RightCar();
}

void Vel_CarSelfRighting::RightCar() {
    transform().setPosition(transform().position() + engine::Vector3::up());
    transform().setRotation(engine::Quaternion::lookRotation(transform().forward()));
}
