/*
 * Finds the hit object through collider, which must be set.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

SceneObject& Collision::object() const { return collider->object(); }

}  // namespace engine
