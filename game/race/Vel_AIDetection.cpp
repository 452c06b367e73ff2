#include "game/race/Vel_AIDetection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/Sensor.h"

LANEWAY_COMPONENT(Vel_AIDetection) {
    t.field("updateInterval", &Vel_AIDetection::updateInterval);
    t.field("enableSensors", &Vel_AIDetection::enableSensors);
    t.field("enabledSensors", &Vel_AIDetection::enabledSensors);
    t.field("showGizmos", &Vel_AIDetection::showGizmos);
    t.field("showGizmo", &Vel_AIDetection::showGizmo);
    t.field("showDebugs", &Vel_AIDetection::showDebugs);
    t.field("showDebug", &Vel_AIDetection::showDebug);
    t.field("detectMask", &Vel_AIDetection::detectMask);
    t.field("sensors", &Vel_AIDetection::sensors);
    t.field("sensorHits", &Vel_AIDetection::sensorHits);
    t.field("sensorHitDistance", &Vel_AIDetection::sensorHitDistance);
    t.field("sensorHitTag", &Vel_AIDetection::sensorHitTag);
    t.field("sensorHitLayer", &Vel_AIDetection::sensorHitLayer);
    t.field("sensorLength", &Vel_AIDetection::sensorLength);
    t.field("forwardAreaDetector", &Vel_AIDetection::forwardAreaDetector);
    t.field("forwardObstacle", &Vel_AIDetection::forwardObstacle);
}

void Vel_AIDetection::onEnable() {
    // The opposite of the switch, so that the first frame puts the sensors in step with it.
    enabledSensors = enableSensors != Switch::On;
}

void Vel_AIDetection::onUpdate() {
    matchSensorSwitch();
    handDownSettings();
    gatherResults();
}

void Vel_AIDetection::matchSensorSwitch() {
    const bool wanted = enableSensors == Switch::On;
    if (wanted == enabledSensors) return;
#define SWITCH(name) \
    if (sensors.name) sensors.name->setEnabled(wanted);
    LANEWAY_RACE_SENSORS(SWITCH)
#undef SWITCH
    enabledSensors = wanted;
}

// Every frame, so that settings changed on the sensing reach its sensors; the handle is set only
// when it differs, as making one costs a shared count.
void Vel_AIDetection::handDownSettings() {
    // Read once: a store to a sensor could otherwise be this sensing's own fields, to be read again.
    const float interval = updateInterval;
    const bool gizmo = showGizmo;
    const bool debug = showDebug;
    const engine::LayerMask mask = detectMask;
#define HAND_DOWN(name)                              \
    if (Sensor* s = sensors.name.get()) {           \
        s->updateInterval = interval;               \
        s->showGizmos = gizmo;                      \
        s->showDebugs = debug;                      \
        s->detectMask = mask;                       \
        s->sensorLength = sensorLength.name;        \
        if (s->sensing.get() != this) {             \
            s->sensing = this;                      \
            castsUngathered_ = true;                \
        }                                           \
    }
    LANEWAY_RACE_SENSORS(HAND_DOWN)
#undef HAND_DOWN
}

namespace {
// A sensor's tag and layer are mostly what they were (blank: it hit nothing): comparing stays
// inline, where every assignment went out of line.
void copyWhenChanged(std::string& to, const std::string& from) {
    if (to != from) to = from;
}
}  // namespace

// Only what a sensor found since the last frame: they cast every updateInterval, not every frame.
void Vel_AIDetection::gatherResults() {
    if (!castsUngathered_) return;
    castsUngathered_ = false;
#define GATHER(name)                                                      \
    if (Sensor* s = sensors.name.get(); s && s->unread) {                \
        sensorHits.name##Hit = s->sensorHit;                             \
        sensorHitDistance.name##HitDistance = s->sensorHitDistance;      \
        copyWhenChanged(sensorHitTag.name##HitTag, s->sensorHitTag);     \
        copyWhenChanged(sensorHitLayer.name##HitLayer, s->sensorHitLayer); \
        s->unread = false;                                               \
    }
    LANEWAY_RACE_SENSORS(GATHER)
#undef GATHER
}

const engine::RayNeighbourhood& Vel_AIDetection::neighbourhood() {
    castsUngathered_ = true;
    const long frame = static_cast<long>(time().frameCount());
    if (frame == gatheredFrame_) return neighbourhood_;
    gatheredFrame_ = frame;
    engine::Vector3 low{1e30f, 1e30f, 1e30f};
    engine::Vector3 high = -low;
    auto include = [&](engine::Vector3 p) {
        low = engine::Vector3{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = engine::Vector3{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    };
#define SPAN(name)                                                             \
    if (Sensor* s = sensors.name.get(); s && s->isActiveAndEnabled()) {       \
        const Sensor::Ray ray = s->currentRay();                               \
        include(ray.origin);                                                   \
        include(ray.origin + ray.direction * s->sensorLength);                 \
    }
    LANEWAY_RACE_SENSORS(SPAN)
#undef SPAN
    constexpr float kMargin = 0.01f;  // rounding in the rays' end points stays inside
    // The car's own body is no obstacle to it (its sensors sit on its surface, looking outwards).
    neighbourhood_.gather(scene().service<engine::PhysicsWorld>(), low - engine::Vector3{kMargin, kMargin, kMargin},
                          high + engine::Vector3{kMargin, kMargin, kMargin}, detectMask, engine::QueryTriggers::Ignore,
                          object().getComponent<engine::Rigidbody>());
    return neighbourhood_;
}
