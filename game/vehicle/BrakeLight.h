#pragma once
// The brake lights of a taken-over city car: shown exactly while its brake is pressed.
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

class CarController;

class BrakeLight : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> m_Renderer;
    engine::Ref<CarController> m_CarController;

    void onStart() override;
    void onUpdate() override;
};
