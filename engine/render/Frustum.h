#pragma once
// The six planes of a view-projection matrix, for culling boxes that cannot be seen.
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    // False only when the box lies wholly outside one plane.
    bool intersects(const Bounds& box) const;

private:
    struct Plane {
        Vector3 normal;
        float offset;
    };
    Plane planes_[6];
};

// The axis-aligned box around a local box carried by a matrix.
Bounds transformBounds(const Bounds& local, const Matrix4& localToWorld);

}  // namespace engine
