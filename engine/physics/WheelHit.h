#pragma once
// A wheel's contact with the ground after the last physics step. Off the ground every vector is
// zero and the collider is nullptr.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    // The tyre's rolling and sideways directions along the ground.
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    // Suspension force pressing the tyre on the ground, newtons.
    float force = 0;
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

}  // namespace engine
