/*
 * Holds a traffic car while the walking character is inside this sensor. Entry stops the car at
 * once; each update then recomputes ToCarsTag from the occupants and asks for a release. The front
 * sensor does the same for the same car, so each reads the other's flag and neither lets go while
 * the other is busy.
 */
#include "game/traffic/TriggerToCar.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/traffic/TrafficHold.h"
#include "game/traffic/TrafficTags.h"
#include "game/traffic/TriggerSensorTraffic.h"

LANEWAY_COMPONENT(TriggerToCar) {
    t.field("Car", &TriggerToCar::Car);
    t.field("SensorObj", &TriggerToCar::SensorObj);
    t.field("ToCarsTag", &TriggerToCar::ToCarsTag);
}

// Also at start: a sensor created before its sibling (a car assembled part by part) finds it then.
void TriggerToCar::onCreate() { findCarParts(); }

void TriggerToCar::onStart() { findCarParts(); }

void TriggerToCar::findCarParts() {
    Car = object().parent();
    // A sensor already set is kept; only an empty reference is looked up by name.
    if (Car && !SensorObj) SensorObj = Car->findChild("TriggerSensor");
}

void TriggerToCar::onTriggerEnter(engine::Collider& other) {
    if (!traffic::taggedObject(other, traffic::kWalkerTag) || !Car) return;
    traffic::stopAndHold(*Car);
    inside_.enter(other);
    ToCarsTag = true;
}

void TriggerToCar::onTriggerExit(engine::Collider& other) {
    if (traffic::taggedObject(other, traffic::kWalkerTag)) inside_.leave(other);
}

void TriggerToCar::onUpdate() {
    // Must come before the release below, which would otherwise act on the previous update's
    // value.
    ToCarsTag = !inside_.empty();
    if (!Car) return;
    // A missing front sensor counts as clear, so this one can release the car alone.
    const auto* front = SensorObj ? SensorObj->getComponent<TriggerSensorTraffic>() : nullptr;
    traffic::releaseWhenClear(*Car, front && front->SensorIsTag, ToCarsTag);
}

void TriggerToCar::onDisable() {
    inside_.clear();
    ToCarsTag = false;
}
