/*
 * Counts the scene's traffic cars and destroys those outside a box around the capsule. Both
 * operations look the cars up by tag on each call, and the box is worked out from the capsule's
 * current transform, so it follows the object that carries it.
 */
#include "game/traffic/TriggerCreateCarTraffic.h"

#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "game/traffic/TrafficTags.h"

LANEWAY_COMPONENT(TriggerCreateCarTraffic) {
    using T = TriggerCreateCarTraffic;
    t.field("CapsuleCollider", &T::CapsuleCollider);
    t.field("TedadCarObj", &T::TedadCarObj);
    t.field("CarTraffic", &T::CarTraffic);
    t.operation("DeleteCarTrafficObjects", &T::DeleteCarTrafficObjects);
    t.operation("TedadCarTraffic", &T::TedadCarTraffic);
}

namespace {

struct Bounds {
    engine::Vector3 min, max;
    bool contains(engine::Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

// The world box around the capsule: its axis segment grown by the radius on every side.
Bounds capsuleBounds(const engine::CapsuleCollider& capsule) {
    const engine::Transform& t = capsule.transform();
    const engine::Vector3 scale = t.lossyScale();
    const engine::Vector3 axes[3] = {t.right(), t.up(), t.forward()};
    const float axisScale[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const int along = static_cast<int>(capsule.direction);
    // The larger scale across the capsule sets the radius. Modulo 3 picks the two cross axes: for
    // up (1) they are forward (2) and right (0).
    const float radius = capsule.radius * std::fmax(axisScale[(along + 1) % 3], axisScale[(along + 2) % 3]);
    // The height includes both round caps: height 10 and radius 2 at scale 1 leave 3 each way from
    // the centre. A capsule shorter than its caps becomes a sphere.
    const float half = std::fmax(capsule.height * axisScale[along] / 2 - radius, 0.0f);
    const engine::Vector3 centre = t.transformPoint(capsule.center);
    const engine::Vector3 end = axes[along] * half;
    // For an upright capsule with half 3 and radius 2 the reach is 2, 5, 2.
    const engine::Vector3 reach{std::fabs(end.x) + radius, std::fabs(end.y) + radius, std::fabs(end.z) + radius};
    return {centre - reach, centre + reach};
}

}  // namespace

void TriggerCreateCarTraffic::DeleteCarTrafficObjects() {
    // Without a capsule there is no area to keep, and no car is deleted.
    if (!CapsuleCollider) return;
    const Bounds area = capsuleBounds(*CapsuleCollider);
    for (engine::SceneObject* car : scene().findAllWithTag(traffic::kTrafficCarTag))
        if (!area.contains(car->transform().position())) scene().destroy(*car);
}

void TriggerCreateCarTraffic::TedadCarTraffic() {
    // A snapshot: the number does not follow cars created or destroyed later.
    TedadCarObj = static_cast<int>(scene().findAllWithTag(traffic::kTrafficCarTag).size());
}
