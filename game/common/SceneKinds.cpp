/*
 * Sorts scenes by exact, case-sensitive name, and separately reads the stored launch mode, which
 * does not depend on the running scene's name.
 */
#include "game/common/SceneKinds.h"

#include "engine/prefs/PreferenceStore.h"

bool isFreeDriveScene(std::string_view sceneName) {
    return sceneName == "FreeDrive1" || sceneName == "FreeDrive2" || sceneName == "FreeDrive3";
}

// "Race" and the circuit's number: Race1, Race2, ...
bool isRaceScene(std::string_view sceneName) {
    constexpr std::string_view prefix = "Race";
    // The bare word "Race" is refused here, since the digit loop would accept an empty number.
    if (!sceneName.starts_with(prefix) || sceneName.size() == prefix.size()) return false;
    for (char c : sceneName.substr(prefix.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

bool launchedFreeDrive() {
    const int mode = engine::preferences().getInt("NameScence", 0);
    return mode == 1 || mode == 2;
}
