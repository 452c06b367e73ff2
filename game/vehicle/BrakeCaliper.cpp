#include "game/vehicle/BrakeCaliper.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"

LANEWAY_COMPONENT(BrakeCaliper) { t.field("wheel", &BrakeCaliper::wheel); }

void BrakeCaliper::onStart() {
    if (wheel && wheel->parent() != object().parent())
        engine::log::warning(object().path() + ": the caliper's wheel " + wheel->path() + " has another parent");
}

// The shortest turn from the parent's x to the wheel's axle is the wheel's steering (and any other
// turn of the axle), without the roll about the axle itself.
void BrakeCaliper::onLateUpdate() {
    if (!wheel || wheel->parent() != object().parent() || engine().nothingDraws()) return;
    const engine::Transform& from = wheel->transform();
    const engine::Vector3 axle = from.localRotation() * engine::Vector3::right();
    object().transform().setLocalPosition(from.localPosition());
    object().transform().setLocalRotation(engine::Quaternion::fromToRotation(engine::Vector3::right(), axle));
}
