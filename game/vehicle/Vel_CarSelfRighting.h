#pragma once
// Puts a car that has lain on its side or roof (leaning more than about 73 degrees), nearly still,
// for m_WaitTime seconds back on its wheels.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

class Vel_CarSelfRighting : public engine::Component {
public:
    float m_WaitTime = 3;
    float m_VelocityThreshold = 1;
    float m_LastOkTime = 0;
    engine::Ref<engine::Rigidbody> m_Rigidbody;

    // Lifts the car 1 unit and stands it upright, keeping its heading.
    void RightCar();

    void onStart() override;
    void onUpdate() override;
};
