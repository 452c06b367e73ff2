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

void Sensor::onUpdate() {
    timeleft -= time().deltaTime();
    if (timeleft > 0) return;
    timeleft = updateInterval;
    cast();
}

void Sensor::cast() {
    pos = transform().position();
    std::optional<std::optional<engine::RaycastHit>> near;
    if (Vel_AIDetection* owner = sensing.get()) near = owner->neighbourhood().raycast(pos, transform().forward(), sensorLength);
    // Triggers (waypoints, other cars' front boxes) are not obstacles.
    auto hit = near ? *near
                    : scene().service<engine::PhysicsWorld>().raycast(pos, transform().forward(), sensorLength, detectMask,
                                                                      engine::QueryTriggers::Ignore);
    sensorHit = hit.has_value();
    sensorHitDistance = hit ? hit->distance : 0;
    sensorHitTag = hit ? hit->tag() : std::string();
    sensorHitLayer = hit ? hit->layerName() : std::string();
    unread = true;
}
