/*
 * Moves an unusable file and its SQLite companions to a free name in the same folder. The new name
 * is chosen first, then the main file is renamed, then those companions that exist, each keeping
 * its suffix.
 */
#include "engine/prefs/SetAside.h"

#include <array>
#include <chrono>
#include <ctime>
#include <string>

namespace engine {
namespace {
// The companions must follow the file: a stale -wal beside a new file would be taken for its journal.
constexpr std::array<const char*, 3> companionSuffixes{"-wal", "-shm", "-journal"};

std::string utcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Companion names count as well, because a rename can replace a file already there. A leftover
// "-wal" alone is enough to make a candidate taken.
bool isTaken(const std::filesystem::path& candidate) {
    for (const char* suffix : companionSuffixes) {
        if (std::filesystem::exists(candidate.string() + suffix)) return true;
    }
    return std::filesystem::exists(candidate);
}

std::filesystem::path unusedNameBeside(const std::filesystem::path& file) {
    const std::string base = file.string() + ".unreadable-" + utcTimestamp();
    std::filesystem::path candidate = base;
    // The first candidate has no number, so the second try within the same second ends in "-2",
    // the next in "-3".
    for (int n = 2; isTaken(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}
}  // namespace

std::filesystem::path setAside(const std::filesystem::path& file) {
    const std::filesystem::path target = unusedNameBeside(file);
    std::filesystem::rename(file, target);
    for (const char* suffix : companionSuffixes) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion)) std::filesystem::rename(companion, target.string() + suffix);
    }
    return target;
}

}  // namespace engine
