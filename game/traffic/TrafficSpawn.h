#pragma once
// Creates a traffic car on a traffic point: inside the point's trigger volume, so the point routes
// it at once, and facing the point's next point (at a fork the car keeps its first rotation).
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/ResourceStore.h"

namespace traffic {

using CarTemplates = std::vector<engine::Resource<engine::ObjectTemplate>>;

// nullptr when the list is empty or the chosen template is missing.
engine::SceneObject* spawnTrafficCar(engine::Scene& scene, const CarTemplates& templates, engine::SceneObject& point);

}  // namespace traffic
