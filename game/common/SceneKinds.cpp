#include "game/common/SceneKinds.h"

#include "engine/prefs/PreferenceStore.h"

bool isFreeDriveScene(std::string_view sceneName) {
    return sceneName == "FreeDrive1" || sceneName == "FreeDrive2" || sceneName == "FreeDrive3";
}

bool isRaceScene(std::string_view sceneName) {
    return sceneName == "Race1" || sceneName == "Race2" || sceneName == "Race3";
}

bool launchedFreeDrive() {
    const int mode = engine::preferences().getInt("NameScence", 0);
    return mode == 1 || mode == 2;
}
