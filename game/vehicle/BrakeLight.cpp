/*
 * Switches a renderer on and off with the car's brake input on each update. References left empty
 * are filled at start: the renderer from this object, the car from the root object.
 */
#include "game/vehicle/BrakeLight.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "game/common/ObjectRoot.h"
#include "game/vehicle/CarController.h"

LANEWAY_COMPONENT(BrakeLight) {
    t.field("m_Renderer", &BrakeLight::m_Renderer);
    t.field("m_CarController", &BrakeLight::m_CarController);
}

void BrakeLight::onStart() {
    if (!m_Renderer) m_Renderer = object().getComponent<engine::MeshRenderer>();
    if (!m_CarController) m_CarController = rootOf(object()).getComponent<CarController>();
}

void BrakeLight::onUpdate() {
    if (m_Renderer && m_CarController) m_Renderer->setEnabled(m_CarController->BrakeInput > 0);
}
