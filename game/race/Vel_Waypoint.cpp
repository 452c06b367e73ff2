/*
 * Reports cars to the race manager as they enter a trigger volume. onStart finds the manager on
 * the parent object and takes the waypoint's number from its place among its siblings;
 * onTriggerEnter then matches the car's name with the rosters and passes the racer's index to
 * ChangeTarget.
 */
#include "game/race/Vel_Waypoint.h"

#include "engine/core/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/SenceManagerNew.h"
#include "game/race/Vel_SceneManager.h"

LANEWAY_COMPONENT(Vel_Waypoint) {
    t.field("sceneManager", &Vel_Waypoint::sceneManager);
    t.field("waypointNumber", &Vel_Waypoint::waypointNumber);
    t.field("AISpeedFactor", &Vel_Waypoint::AISpeedFactor);
}

namespace {
const engine::SceneObject& rootOf(const engine::SceneObject& object) {
    const engine::SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return *root;
}
}  // namespace

void Vel_Waypoint::onStart() {
    if (object().parent()) sceneManager = object().parent()->getComponent<Vel_SceneManager>();
    waypointNumber = object().siblingIndex() + 1;
}

void Vel_Waypoint::onTriggerEnter(engine::Collider& other) {
    if (!sceneManager) return;
    auto playable = Pax_Preferences::playableVehicles();
    auto opponents = Pax_Preferences::opponentVehicles();
    if (!playable || !opponents) return;
    // The collider may sit deep inside the car, while spawnCar puts the racer's name on the
    // outermost object.
    const std::string& car = rootOf(other.object()).name();
    for (int r = 0; r < sceneManager->racerCount(); ++r) {
        if (r == 0 && car == playable->playerName) {
            sceneManager->ChangeTarget(0, waypointNumber);
            // Read after ChangeTarget, which may have set finishedRace in this very call.
            if (sceneManager->racerInfo[0].finishedRace)
                if (SenceManagerNew* flow = sceneManager->raceFlow()) flow->GameOver();
        } else if (r >= 1 && r - 1 < static_cast<int>(opponents->opponentNames.size()) &&
                   car == opponents->opponentNames[r - 1]) {
            sceneManager->ChangeTarget(r, waypointNumber);
            if (engine::SceneObject* carRoot = other.object().parent())
                carRoot->sendMessage("AdjustAIWaypointSpeedFactor", AISpeedFactor);
        }
    }
}
