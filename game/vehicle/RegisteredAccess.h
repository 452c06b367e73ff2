#pragma once
// Reaching components of other subsystems by their registered names only: the scene's component of a
// type name, its fields read and written as authored values, and its operations by name. The vehicle
// code talks this way to the free-drive manager, the driver switching and the race flow, which it
// does not link against.
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine {
class Scene;
}

// The first active and enabled component of that registered type in the scene, or nullptr.
engine::Component* findComponentNamed(engine::Scene& scene, std::string_view typeName);
// Throws engine::ContentError when the component has no such field or the value does not fit.
engine::Json readField(const engine::Component& component, std::string_view field);
void writeField(engine::Component& component, std::string_view field, const engine::Json& value);
// Points an object-reference field at target.
void writeObjectField(engine::Component& component, std::string_view field, engine::SceneObject& target);
// Calls a registered operation; throws engine::ContentError when there is none of that name.
void callOperation(engine::Component& component, std::string_view operation);
