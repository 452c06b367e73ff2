#pragma once
// The brake and reverse lights of a car: the emission colour of the light material follows the
// car's brake input and reverse state.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

class Vel_CarController;

class Vel_BrakeLight : public engine::Component {
public:
    engine::Color _colorReverse = engine::Color::white();
    engine::Color _colorBrakeOn = engine::Color::red();
    engine::Color _colorBrakeOff = engine::Color::black();
    engine::Ref<Vel_CarController> carController;
    bool localPlayer = true;
    engine::Ref<engine::SceneObject> meshRendObject;
    // Shared with every car that uses the same light material.
    engine::Material* brakeMaterial = nullptr;
    bool opponentCar = false;
    std::string gameMode;
    int materialIndex = 8;

    // Half a second after the brake is let go the lights go dark, unless it is held again by then.
    void TurnOff();

    void onStart() override;
    void onUpdate() override;

    static constexpr float kTurnOffDelay = 0.5f;
};
