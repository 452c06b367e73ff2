#pragma once
// The scene tree with every registered field, as JSON: for scenario dumps and bug reports.
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"

namespace engine {

Json dumpComponent(const Component& component);
Json dumpObject(const SceneObject& object);
Json dumpScene(const Scene& scene);

}  // namespace engine
