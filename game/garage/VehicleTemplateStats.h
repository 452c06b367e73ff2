#pragma once
// Reads a car's authored figures from its object template, as the garage shows them before the car is
// ever spawned.
#include <optional>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/ResourceStore.h"

// The "topSpeed" of the template's "Vel_CarController"; nothing when the template or the controller
// is missing (logged once by the resource store).
std::optional<float> templateTopSpeed(const engine::Resource<engine::ObjectTemplate>& vehicle);
