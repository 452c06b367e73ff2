#include "game/race/Vel_AIDetection.h"

#include "engine/core/FieldCodec.h"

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

void Vel_AIDetection::handDownSettings() {
#define HAND_DOWN(name)                              \
    if (Sensor* s = sensors.name.get()) {           \
        s->updateInterval = updateInterval;         \
        s->showGizmos = showGizmo;                  \
        s->showDebugs = showDebug;                  \
        s->detectMask = detectMask;                 \
        s->sensorLength = sensorLength.name;        \
    }
    LANEWAY_RACE_SENSORS(HAND_DOWN)
#undef HAND_DOWN
}

void Vel_AIDetection::gatherResults() {
#define GATHER(name)                                              \
    if (const Sensor* s = sensors.name.get()) {                  \
        sensorHits.name##Hit = s->sensorHit;                     \
        sensorHitDistance.name##HitDistance = s->sensorHitDistance; \
        sensorHitTag.name##HitTag = s->sensorHitTag;             \
        sensorHitLayer.name##HitLayer = s->sensorHitLayer;       \
    }
    LANEWAY_RACE_SENSORS(GATHER)
#undef GATHER
}
