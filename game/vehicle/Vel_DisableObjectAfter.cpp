/*
 * Turns its object off by scheduling, at every enable, the operation that is registered here under
 * the name "DisableObject".
 */
#include "game/vehicle/Vel_DisableObjectAfter.h"

#include "engine/core/FieldCodec.h"

LANEWAY_COMPONENT(Vel_DisableObjectAfter) {
    t.field("waitTime", &Vel_DisableObjectAfter::waitTime);
    t.operation("DisableObject", &Vel_DisableObjectAfter::DisableObject);
}

void Vel_DisableObjectAfter::onEnable() { schedule("DisableObject", waitTime); }

void Vel_DisableObjectAfter::DisableObject() { object().setActive(false); }
