#include "game/traffic/TargetSystemTraffic.h"

#include "engine/core/FieldCodec.h"

namespace {
constexpr float kSpawnBlockSeconds = 4;
}

LANEWAY_COMPONENT(TargetSystemTraffic) {
    t.field("Target1", &TargetSystemTraffic::Target1);
    t.field("Target2", &TargetSystemTraffic::Target2);
    t.field("IsDubleTarget", &TargetSystemTraffic::IsDubleTarget);
    t.field("FinishTarget", &TargetSystemTraffic::FinishTarget);
    t.field("IsCreateCar", &TargetSystemTraffic::IsCreateCar);
    t.operation("InvoleIsCreateFalse", &TargetSystemTraffic::InvoleIsCreateFalse);
    t.operation("IsCreateSetFalse", &TargetSystemTraffic::IsCreateSetFalse);
}

void TargetSystemTraffic::InvoleIsCreateFalse() { schedule("IsCreateSetFalse", kSpawnBlockSeconds); }

void TargetSystemTraffic::IsCreateSetFalse() { IsCreateCar = false; }
