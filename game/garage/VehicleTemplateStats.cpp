#include "game/garage/VehicleTemplateStats.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

std::optional<float> templateTopSpeed(const engine::Resource<engine::ObjectTemplate>& vehicle) {
    const auto found = vehicle.get();
    if (!found) return std::nullopt;
    const engine::Component* controller = found->root().getComponentByTypeName("Vel_CarController");
    const engine::FieldInfo* field = controller ? controller->typeInfo().findField("topSpeed") : nullptr;
    if (!field) return std::nullopt;
    const nlohmann::json value = field->write(engine::erased(*controller));
    return value.is_number() ? std::optional<float>(value.get<float>()) : std::nullopt;
}
