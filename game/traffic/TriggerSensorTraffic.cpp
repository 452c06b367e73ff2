#include "game/traffic/TriggerSensorTraffic.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/traffic/AI_CarMove.h"
#include "game/traffic/TrafficHold.h"
#include "game/traffic/TrafficTags.h"
#include "game/traffic/TriggerToCar.h"

LANEWAY_COMPONENT(TriggerSensorTraffic) {
    using S = TriggerSensorTraffic;
    t.field("Car", &S::Car);
    t.field("BooqSound", &S::BooqSound);
    t.field("ToCarObj", &S::ToCarObj);
    t.field("SensorIsTag", &S::SensorIsTag);
}

namespace {

// The collider stands for something the front sensor stops for; the tag it carries, or null.
const std::string_view* stopTagOf(engine::Collider& other) {
    static constexpr std::string_view tags[] = {traffic::kRearTriggerTag, traffic::kWalkerTag, traffic::kPlayerCarTag};
    for (const auto& tag : tags)
        if (traffic::taggedObject(other, tag)) return &tag;
    return nullptr;
}

}  // namespace

// Also at start: a sensor created before its sibling (a car assembled part by part) finds it then.
void TriggerSensorTraffic::onCreate() { findCarParts(); }

void TriggerSensorTraffic::onStart() { findCarParts(); }

void TriggerSensorTraffic::findCarParts() {
    Car = object().parent();
    if (Car && !ToCarObj) ToCarObj = Car->findChild("TriggerToCar");
}

void TriggerSensorTraffic::onTriggerEnter(engine::Collider& other) {
    const std::string_view* tag = stopTagOf(other);
    if (!tag || !Car) return;
    if (*tag == traffic::kRearTriggerTag) followLeader(other);
    traffic::stopAndHold(*Car);
    inside_.enter(other);
    SensorIsTag = true;
    auto* driver = Car->getComponent<AI_CarMove>();
    if (*tag == traffic::kWalkerTag && driver && driver->enabled() && BooqSound) BooqSound->Play();
}

// The car behind takes the cap of the traffic car ahead.
void TriggerSensorTraffic::followLeader(engine::Collider& rearTrigger) {
    engine::SceneObject* leader = rearTrigger.object().parent();
    if (!leader || !leader->compareTag(traffic::kTrafficCarTag)) return;
    auto* ahead = leader->getComponent<AI_CarMove>();
    auto* own = Car->getComponent<AI_CarMove>();
    if (ahead && own) own->m_Topspeed = ahead->m_Topspeed;
}

void TriggerSensorTraffic::onTriggerExit(engine::Collider& other) {
    if (!stopTagOf(other)) return;
    inside_.leave(other);
}

// The sensor stays busy while anything it stopped for is still inside, not only until the first
// of several leaves.
void TriggerSensorTraffic::onUpdate() {
    SensorIsTag = !inside_.empty();
    if (!Car) return;
    const auto* pedestrian = ToCarObj ? ToCarObj->getComponent<TriggerToCar>() : nullptr;
    traffic::releaseWhenClear(*Car, SensorIsTag, pedestrian && pedestrian->ToCarsTag);
}

// Switched off while the player drives the car: what was inside is forgotten.
void TriggerSensorTraffic::onDisable() {
    inside_.clear();
    SensorIsTag = false;
}
