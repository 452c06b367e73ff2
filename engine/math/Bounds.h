#pragma once
// An axis-aligned box from its centre and half-size.
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center, extents;

    static Bounds fromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    // Faces count as inside.
    bool contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Grows the box just enough to hold p.
    void encapsulate(Vector3 p) { *this = fromMinMax(engine::min(min(), p), engine::max(max(), p)); }
    // Touching boxes intersect.
    bool intersects(const Bounds& o) const {
        const Vector3 lo = min(), hi = max(), oLo = o.min(), oHi = o.max();
        return lo.x <= oHi.x && hi.x >= oLo.x && lo.y <= oHi.y && hi.y >= oLo.y && lo.z <= oHi.z && hi.z >= oLo.z;
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
