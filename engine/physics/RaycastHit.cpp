/*
 * Reads the object, tag and layer name through the hit collider, so these accessors need a hit
 * whose collider is set.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

SceneObject& RaycastHit::object() const { return collider->object(); }
const std::string& RaycastHit::tag() const { return collider->object().tag(); }
const std::string& RaycastHit::layerName() const { return engine::layerName(collider->object().layer()); }

}  // namespace engine
