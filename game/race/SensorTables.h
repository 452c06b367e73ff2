#pragma once
// The per-sensor tables of a computer racer, one field per sensor in a fixed order. The driver
// reads them by name (forward1Hit, rearLeft3HitDistance, ...).
#include <string>

#include "engine/core/Ref.h"
#include "game/race/Sensor.h"

// The 24 sensors, in the order of every table.
#define LANEWAY_RACE_SENSORS(X)                                                                       \
    X(forward1) X(forward2) X(forward3) X(forwardRight1) X(forwardRight2) X(forwardRight3)           \
    X(forwardLeft1) X(forwardLeft2) X(forwardLeft3) X(right1) X(right2) X(right3) X(left1) X(left2)  \
    X(left3) X(rear1) X(rear2) X(rear3) X(rearRight1) X(rearRight2) X(rearRight3) X(rearLeft1)       \
    X(rearLeft2) X(rearLeft3)

#define LANEWAY_SENSOR_REF(name) engine::Ref<Sensor> name;
#define LANEWAY_SENSOR_HIT(name) bool name##Hit = false;
#define LANEWAY_SENSOR_DISTANCE(name) float name##HitDistance = 0;
#define LANEWAY_SENSOR_TAG(name) std::string name##HitTag;
#define LANEWAY_SENSOR_LAYER(name) std::string name##HitLayer;
#define LANEWAY_SENSOR_LENGTH(name) float name = 0;

struct Sensors {
    LANEWAY_RACE_SENSORS(LANEWAY_SENSOR_REF)
};
struct SensorHits {
    LANEWAY_RACE_SENSORS(LANEWAY_SENSOR_HIT)
};
struct SensorHitDistance {
    LANEWAY_RACE_SENSORS(LANEWAY_SENSOR_DISTANCE)
};
struct SensorHitTag {
    LANEWAY_RACE_SENSORS(LANEWAY_SENSOR_TAG)
};
struct SensorHitLayer {
    LANEWAY_RACE_SENSORS(LANEWAY_SENSOR_LAYER)
};
struct SensorLength {
    LANEWAY_RACE_SENSORS(LANEWAY_SENSOR_LENGTH)
};
