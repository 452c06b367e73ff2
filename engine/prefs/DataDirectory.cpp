#include "engine/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#if defined(__ANDROID__)
#include <SDL.h>
#endif

namespace engine {
#if defined(__ANDROID__)
std::filesystem::path defaultDataDirectory() {
    // Only the activity knows the app's storage; SDL asks it. Organisation and app name are unused there.
    char* prefPath = SDL_GetPrefPath("Laneway", "laneway");
    if (!prefPath) return std::filesystem::current_path();
    std::filesystem::path directory(prefPath);
    SDL_free(prefPath);
    return directory.parent_path();  // SDL ends the path with a separator
}
#else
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
#endif

std::filesystem::path preferenceFile(const std::filesystem::path& dataDirectory) {
    return dataDirectory / "preferences.sqlite";
}

}  // namespace engine
