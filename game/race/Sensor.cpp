/*
 * Counts down each frame and, when the time is up, casts one ray and stores the outcome in the
 * public hit fields for the sensing to copy. The ray comes from a cache that the sensing can fill
 * first through currentRay. The cast asks the sensing's neighbourhood if there is one, and the
 * physics world when that gives no answer.
 */
#include "game/race/Sensor.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/race/Vel_AIDetection.h"

LANEWAY_COMPONENT(Sensor) {
    t.field("updateInterval", &Sensor::updateInterval);
    t.field("sensorHit", &Sensor::sensorHit);
    t.field("sensorHitDistance", &Sensor::sensorHitDistance);
    t.field("sensorHitTag", &Sensor::sensorHitTag);
    t.field("sensorHitLayer", &Sensor::sensorHitLayer);
    t.field("sensorLength", &Sensor::sensorLength);
    t.field("detectMask", &Sensor::detectMask);
    t.field("gizmoColor", &Sensor::gizmoColor);
    t.field("gizmoSize", &Sensor::gizmoSize);
    t.field("showGizmos", &Sensor::showGizmos);
    t.field("showDebugs", &Sensor::showDebugs);
    t.field("pos", &Sensor::pos);
    t.field("timeleft", &Sensor::timeleft);
}

void Sensor::onCreate() { clock_ = &time(); }

void Sensor::onUpdate() {
    timeleft -= clock_->deltaTime();
    if (timeleft > 0) return;
    // The overshoot is dropped: with an interval of 0.5, a timer at -0.02 restarts at 0.5, not
    // 0.48.
    timeleft = updateInterval;
    cast();
}

Sensor::Ray Sensor::currentRay() {
    const engine::Transform& at = transform();
    const std::uint32_t version = at.poseVersion();  // summed up the parents: read once
    // The flag is needed because a first pose version of 0 would otherwise match the initial value
    // and return an unset ray.
    if (rayKnown_ && version == rayPoseVersion_) return ray_;
    ray_ = {at.position(), at.forward()};
    rayPoseVersion_ = version;
    rayKnown_ = true;
    return ray_;
}

void Sensor::cast() {
    const Ray ray = currentRay();
    pos = ray.origin;
    // The outer optional tells whether the neighbourhood answered, the inner one whether it hit. A
    // known miss is thus kept apart from no answer, and only the latter goes to the physics world.
    std::optional<std::optional<engine::RaycastHit>> near;
    if (Vel_AIDetection* owner = sensing.get()) near = owner->neighbourhood().raycast(pos, ray.direction, sensorLength);
    // Triggers (waypoints, other cars' front boxes) are not obstacles.
    auto hit = near ? *near
                    : scene().service<engine::PhysicsWorld>().raycast(pos, ray.direction, sensorLength, detectMask,
                                                                      engine::QueryTriggers::Ignore);
    sensorHit = hit.has_value();
    // A miss also stores 0, so the distance means something only while sensorHit is true.
    sensorHitDistance = hit ? hit->distance : 0;
    // Most casts hit nothing: clearing keeps the buffers, where assigning a blank copy went out of line.
    if (hit) {
        sensorHitTag = hit->tag();
        sensorHitLayer = hit->layerName();
    } else {
        sensorHitTag.clear();
        sensorHitLayer.clear();
    }
    unread = true;
}
