/*
 * Resolves a contact to a tagged object, trying the collider's own object before its body's.
 */
#include "game/traffic/TrafficTags.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace traffic {

engine::SceneObject* taggedObject(engine::Collider& collider, std::string_view tag) {
    if (collider.object().compareTag(tag)) return &collider.object();
    // Sensor volumes attached to a car's body would otherwise count as the car itself.
    if (collider.isTrigger) return nullptr;
    engine::Rigidbody* body = collider.attachedRigidbody();
    if (body && body->object().compareTag(tag)) return &body->object();
    return nullptr;
}

}  // namespace traffic
