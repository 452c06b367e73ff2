/*
 * Sets the emission colour of one material from the car controller's brake input. onStart resolves
 * the controller, the game mode and the material once. onUpdate then either lights the lamp at
 * once or schedules TurnOff, which looks at the brake again before it darkens the lamp.
 */
#include "game/vehicle/Vel_BrakeLight.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/Vel_CarController.h"
#include "game/common/ObjectRoot.h"

LANEWAY_COMPONENT(Vel_BrakeLight) {
    t.field("_colorReverse", &Vel_BrakeLight::_colorReverse);
    t.field("_colorBrakeOn", &Vel_BrakeLight::_colorBrakeOn);
    t.field("_colorBrakeOff", &Vel_BrakeLight::_colorBrakeOff);
    t.field("localPlayer", &Vel_BrakeLight::localPlayer);
    t.field("meshRendObject", &Vel_BrakeLight::meshRendObject);
    t.field("opponentCar", &Vel_BrakeLight::opponentCar);
    t.field("gameMode", &Vel_BrakeLight::gameMode);
    t.field("materialIndex", &Vel_BrakeLight::materialIndex);
    t.operation("TurnOff", &Vel_BrakeLight::TurnOff);
}

void Vel_BrakeLight::onStart() {
    // Looked up through rootOf, so the controller need not sit on the same object as the lamp.
    carController = rootOf(object()).getComponent<Vel_CarController>();
    gameMode = Pax_Preferences::GetGameMode();
    localPlayer = gameMode != "MULTIPLAYER";
    // An opponent car has the renderer on this object; other cars name the object that holds it.
    engine::SceneObject* holder = opponentCar ? &object() : meshRendObject.get();
    auto* renderer = holder ? holder->getComponent<engine::MeshRenderer>() : nullptr;
    // The index is checked against the list before use: the default 8 needs at least nine
    // materials.
    const bool inList = renderer && materialIndex >= 0 && materialIndex < static_cast<int>(renderer->materials.size());
    brakeMaterial = inList ? renderer->material(materialIndex) : nullptr;
    if (!brakeMaterial) {
        engine::log::warning(object().path() + ": no brake light material at index " + std::to_string(materialIndex));
        return;
    }
    brakeMaterial->enableKeyword("_EMISSION");
}

void Vel_BrakeLight::onUpdate() {
    // Without drawing the lamp is unseen, and its turn-off call every frame costs a scheduled call.
    if (!brakeMaterial || !carController || engine().nothingDraws()) return;
    if (localPlayer && carController->BrakeInput > 0) {
        brakeMaterial->setColor("_EmissionColor", carController->reversing ? _colorReverse : _colorBrakeOn);
    } else {
        // The last colour stays on during the delay. With localPlayer false this branch runs
        // whatever the brake input is.
        schedule("TurnOff", kTurnOffDelay);
    }
}

void Vel_BrakeLight::TurnOff() {
    // The brake may have been pressed again during the delay, in which case the lamp stays lit.
    if (!brakeMaterial || (carController && carController->BrakeInput > 0)) return;
    brakeMaterial->setColor("_EmissionColor", _colorBrakeOff);
}
