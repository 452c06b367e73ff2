/*
 * Registers the fields of the six sensor tables by running the one sensor list through a different
 * macro for each, so a sensor added to that list is registered in all of them.
 */
#include "game/race/SensorTables.h"

#include "engine/core/FieldCodec.h"

LANEWAY_STRUCT(Sensors) {
#define REGISTER(name) t.field(#name, &Sensors::name);
    LANEWAY_RACE_SENSORS(REGISTER)
#undef REGISTER
}

LANEWAY_STRUCT(SensorHits) {
// For forward1 this registers the member forward1Hit under that same name. The macro is undefined
// after each table because the next one gives it another body.
#define REGISTER(name) t.field(#name "Hit", &SensorHits::name##Hit);
    LANEWAY_RACE_SENSORS(REGISTER)
#undef REGISTER
}

LANEWAY_STRUCT(SensorHitDistance) {
#define REGISTER(name) t.field(#name "HitDistance", &SensorHitDistance::name##HitDistance);
    LANEWAY_RACE_SENSORS(REGISTER)
#undef REGISTER
}

LANEWAY_STRUCT(SensorHitTag) {
#define REGISTER(name) t.field(#name "HitTag", &SensorHitTag::name##HitTag);
    LANEWAY_RACE_SENSORS(REGISTER)
#undef REGISTER
}

LANEWAY_STRUCT(SensorHitLayer) {
#define REGISTER(name) t.field(#name "HitLayer", &SensorHitLayer::name##HitLayer);
    LANEWAY_RACE_SENSORS(REGISTER)
#undef REGISTER
}

LANEWAY_STRUCT(SensorLength) {
#define REGISTER(name) t.field(#name, &SensorLength::name);
    LANEWAY_RACE_SENSORS(REGISTER)
#undef REGISTER
}
