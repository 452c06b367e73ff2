#pragma once
// One hit of a ray cast: where, which surface and which collider. The pointers stay valid for the
// rest of the frame (destruction happens at its end).
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// Whether ray casts see trigger colliders.
enum class QueryTriggers { Hit, Ignore };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;

    SceneObject& object() const;
    const std::string& tag() const;
    const std::string& layerName() const;
};

}  // namespace engine
