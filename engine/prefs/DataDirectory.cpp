#include "engine/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {
std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return std::filesystem::current_path();
}
}  // namespace

std::filesystem::path defaultDataDirectory() {
    // Relative values are to be ignored, as the XDG base directory rules say.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "laneway";
    }
    return homeDirectory() / ".local" / "share" / "laneway";
}

std::filesystem::path preferenceFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "preferences.sqlite";
}

}  // namespace engine
