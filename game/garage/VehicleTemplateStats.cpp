/*
 * Looks for the controller on the template's root object, so no car is instantiated; either failed
 * lookup gives an empty optional.
 */
#include "game/garage/VehicleTemplateStats.h"

#include "engine/core/SceneObject.h"
#include "game/vehicle/Vel_CarController.h"

std::optional<float> templateTopSpeed(const engine::Resource<engine::ObjectTemplate>& vehicle) {
    const auto found = vehicle.get();
    if (!found) return std::nullopt;
    const auto* controller = found->root().getComponent<Vel_CarController>();
    return controller ? std::optional<float>(controller->topSpeed) : std::nullopt;
}
