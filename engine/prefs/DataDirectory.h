#pragma once
// Where the game keeps the player's data on this machine.
#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/laneway when that is an absolute path, else ~/.local/share/laneway.
std::filesystem::path defaultDataDirectory();

// The preference store's file inside a data directory.
std::filesystem::path preferenceFile(const std::filesystem::path& dataDirectory);

}  // namespace engine
