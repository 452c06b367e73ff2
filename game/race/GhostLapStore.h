#pragma once
// The best lap of every track, one file per track in "ghosts/" of the data directory
// ("<track>.ghost"). A new best is written to a temporary file, flushed and renamed over the old
// one, so a crash leaves either the old lap or the new one. A file that cannot be read is set
// aside as "<track>.ghost.unreadable-<time>" and logged; the track then has no ghost.
// The best laps of one car are a store of their own, in "ghosts/cars/<car>/".
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/race/GhostLap.h"

class GhostLapStore {
public:
    // Without a directory the laps live in memory only (tests, tools, before one is installed).
    GhostLapStore() = default;
    explicit GhostLapStore(std::filesystem::path directory) : directory_(std::move(directory)) {}
    // The laps of that car only: a lap driven in another car is neither kept nor read.
    GhostLapStore(std::filesystem::path directory, std::string car) : directory_(std::move(directory)), car_(std::move(car)) {}

    const std::filesystem::path& directory() const { return directory_; }

    // The stored best lap of the track, or nothing.
    const GhostLap* best(const std::string& track);
    // Keeps the lap when the track has none yet or it is faster. Returns true when it was kept
    // (in memory; a disk that refuses the write is logged and the lap stays until the game exits).
    bool offer(const GhostLap& lap);
    // Every readable stored lap, by track.
    std::vector<GhostLap> all();
    // Stores these as their tracks' laps, faster or not. False when a file could not be written.
    bool putAll(const std::vector<GhostLap>& laps);
    // Every stored lap, each car's own included. False when a file could not be removed.
    bool clear();

    // Track (and car) names become file names: letters, digits, spaces, '-' and '_' only.
    static bool isTrackName(const std::string& track);

private:
    std::filesystem::path fileOf(const std::string& track) const;
    std::optional<GhostLap> readFile(const std::filesystem::path& file) const;
    bool write(const GhostLap& lap);
    void loadAll();
    bool clearCarLaps();

    std::filesystem::path directory_;
    std::string car_;  // empty: every car's laps
    std::map<std::string, std::optional<GhostLap>> laps_;  // nothing = looked for, none there
    bool loadedAll_ = false;
};

// The store the game uses; in memory until one is installed.
GhostLapStore& ghostLaps();
void installGhostLaps(std::unique_ptr<GhostLapStore> store);
// The store of one car's best laps, beside the installed one (in memory when that is).
GhostLapStore& ghostLapsOfCar(const std::string& car);
// The ghost directory inside a data directory.
std::filesystem::path ghostDirectory(const std::filesystem::path& dataDirectory);
