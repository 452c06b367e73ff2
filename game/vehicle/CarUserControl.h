#pragma once
// The player's input to a taken-over city car: `h` (steering) and `v` (throttle, and brake or
// reverse) are set by the city car's on-screen buttons, and by the keyboard and the gamepad through
// the virtual axes whenever those change; every physics step they drive the car, without handbrake.
#include "engine/core/Component.h"

class CarController;

class CarUserControl : public engine::Component {
public:
    engine::Ref<CarController> m_Car;
    float h = 0;
    float v = 0;

    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;

private:
    void followDevices();
    // The axis values last seen, so that a key held or let go writes once, as a button does.
    float lastHorizontal_ = 0;
    float lastVertical_ = 0;
};
