#include "game/flow/AddCoinChallenge.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/common/FreeDriveScoring.h"

namespace {
constexpr float kZoneRearmSeconds = 4;

// A car's colliders sit on its parts; the car's root object carries the player's tag.
bool belongsToPlayer(const engine::SceneObject& object) {
    for (const engine::SceneObject* o = &object; o; o = o->parent())
        if (o->compareTag("Player")) return true;
    return false;
}
}  // namespace

LANEWAY_COMPONENT(AddCoinChallenge) {
    t.field("IsBarkhord", &AddCoinChallenge::IsBarkhord);
    t.operation("ShowAfterBarkhord", &AddCoinChallenge::ShowAfterBarkhord);
}

void AddCoinChallenge::onStart() { Vel_OpenWorldManagerScr = FreeDriveScoring::find(scene()); }

// Without a free-drive manager (a race scene) the zone pays nothing.
void AddCoinChallenge::onTriggerEnter(engine::Collider& other) {
    if (!belongsToPlayer(other.object()) || IsBarkhord) return;
    schedule("ShowAfterBarkhord", kZoneRearmSeconds);
    IsBarkhord = true;
    if (Vel_OpenWorldManagerScr) Vel_OpenWorldManagerScr->addCoin();
}

void AddCoinChallenge::ShowAfterBarkhord() { IsBarkhord = false; }
