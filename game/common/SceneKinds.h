#pragma once
// Which kind of play scene is running, by the scene names and the stored launch mode.
#include <string_view>

bool isFreeDriveScene(std::string_view sceneName);
bool isRaceScene(std::string_view sceneName);
// The stored "NameScence" says the player launched free drive (1 or 2).
bool launchedFreeDrive();
