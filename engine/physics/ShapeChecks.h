#pragma once
// Validation shared by the collider shapes: a size that builds no usable shape is reported once
// per build, naming the object, and the collider then stays out of the world.
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// True when every value is finite and above zero; otherwise logs what is wrong with it.
bool checkPositive(const Collider& collider, const std::string& what, float value);
bool checkPositive(const Collider& collider, const std::string& what, Vector3 value);
Vector3 absolute(Vector3 v);
float largest(Vector3 v);

}  // namespace engine
