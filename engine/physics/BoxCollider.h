#pragma once
// A box of `size` (full edge lengths, local space) around the collider's centre.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    // No negative size.
    void checkAuthored(const ReadContext& context) const override;
};

}  // namespace engine
