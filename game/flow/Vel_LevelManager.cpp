/*
 * Reads the game mode once at scene start, replacing the field's value, and shows or hides objects
 * to match. A mode other than "SINGLE PLAYER" loses the pause text and restart button.
 */
#include "game/flow/Vel_LevelManager.h"

#include "engine/core/FieldCodec.h"
#include "game/common/MenuObjects.h"
#include "game/persistence/Pax_Preferences.h"

LANEWAY_COMPONENT(Vel_LevelManager) {
    using M = Vel_LevelManager;
    t.field("gameMode", &M::gameMode);
    t.field("openWorldManager", &M::openWorldManager);
    t.field("pauseText", &M::pauseText);
    t.field("restartButton", &M::restartButton);
    t.field("spawnPointMesh", &M::spawnPointMesh);
}

void Vel_LevelManager::onStart() {
    gameMode = Pax_Preferences::GetGameMode();
    if (gameMode == "SINGLE PLAYER") {
        menu::show(openWorldManager);
    } else {
        menu::hide(pauseText);
        menu::hide(restartButton);
    }
    // The spawn markers are hidden in either mode.
    for (const auto& marker : spawnPointMesh) menu::hide(marker);
}
