/*
 * Extracts six inward-facing planes from a view-projection matrix and tests axis-aligned boxes
 * against them, with a helper that moves a local box into world space for such tests.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4& m) {
    // Gribb and Hartmann: each plane is the last row plus or minus one of the others.
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = 0; sign < 2; ++sign) {
            const float s = sign ? -1.0f : 1.0f;
            Plane& p = planes_[axis * 2 + sign];
            p.normal = {m(3, 0) + s * m(axis, 0), m(3, 1) + s * m(axis, 1), m(3, 2) + s * m(axis, 2)};
            p.offset = m(3, 3) + s * m(axis, 3);
            const float length = p.normal.length();
            // A degenerate matrix can give a zero normal, which must not be divided by.
            if (length > 0) {
                p.normal = p.normal / length;
                p.offset /= length;
            }
        }
}

// Conservative: a box is rejected only when wholly behind one plane, so one near a corner may pass
// while out of view.
bool Frustum::intersects(const Bounds& box) const {
    for (const Plane& p : planes_) {
        const float reach = std::fabs(p.normal.x) * box.extents.x + std::fabs(p.normal.y) * box.extents.y +
                            std::fabs(p.normal.z) * box.extents.z;
        if (dot(p.normal, box.center) + p.offset < -reach) return false;
    }
    return true;
}

// Absolute values keep the result enclosing the turned box: extents (1, 1, 1) turned 45 degrees
// about y become about (1.41, 1, 1.41).
Bounds transformBounds(const Bounds& local, const Matrix4& m) {
    const Vector3 centre = m.multiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        extents[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                       std::fabs(m(row, 2)) * local.extents.z;
    return {centre, extents};
}

}  // namespace engine
