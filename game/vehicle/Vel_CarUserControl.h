#pragma once
// The player's driving input: every physics step the virtual axes "Horizontal", "Vertical" and
// "Emergency Brake" (the keyboard and the gamepad wherever no on-screen control holds them) drive
// the car controller on the same object.
#include "engine/core/Component.h"

class Vel_CarController;

class Vel_CarUserControl : public engine::Component {
public:
    engine::Ref<Vel_CarController> carController;
    float h = 0;
    float v = 0;
    float handBrake = 0;

    void onCreate() override;
    void onPhysicsStep() override;
};
