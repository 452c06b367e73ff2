#pragma once
// Where the game keeps the player's data on this machine.
#include <filesystem>

namespace engine {

// The platform's place for the app's own files. On the desktop: $XDG_DATA_HOME/laneway when that
// is an absolute path, else ~/.local/share/laneway. On Android: the app's internal storage, as SDL's
// preference path gives it (no permission needed; removed with the app).
std::filesystem::path defaultDataDirectory();

// The preference store's file inside a data directory.
std::filesystem::path preferenceFile(const std::filesystem::path& dataDirectory);

}  // namespace engine
