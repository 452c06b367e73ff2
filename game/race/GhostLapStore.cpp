/*
 * Keeps best laps in a map in front of one file per track. best reads a track's file the first
 * time it is asked for and remembers the outcome, found or not; offer and putAll change the map
 * first and the file second, so a failed write still leaves the lap in memory. Above the class sit
 * the installed store and the per-car stores, which take their folders from the installed one's
 * directory.
 */
#include "game/race/GhostLapStore.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/prefs/SetAside.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kExtension = ".ghost";
constexpr const char* kCarsFolder = "cars";

// Starts out with a store that has no directory, so ghostLaps can dereference it before anything
// is installed.
std::unique_ptr<GhostLapStore>& installed() {
    static std::unique_ptr<GhostLapStore> store = std::make_unique<GhostLapStore>();
    return store;
}

// Made on first use from the installed store's directory; dropped when another store is installed.
std::map<std::string, std::unique_ptr<GhostLapStore>>& carStores() {
    static std::map<std::string, std::unique_ptr<GhostLapStore>> stores;
    return stores;
}

std::string readBytes(const fs::path& file) {
    std::optional<std::string> bytes = engine::readWholeFile(file);
    // Reported as BadGhostLap so that readFile handles an unreadable file just like a damaged one.
    if (!bytes) throw BadGhostLap("cannot be read");
    return std::move(*bytes);
}

// A file that cannot be moved is only logged, so the failure does not reach whoever asked for the
// lap.
void setAsideAndLog(const fs::path& file, const std::string& why) {
    try {
        const fs::path kept = engine::setAside(file);
        engine::log::warning("ghost lap " + file.string() + " " + why + "; kept as " + kept.string());
    } catch (const fs::filesystem_error& error) {
        engine::log::warning("ghost lap " + file.string() + " " + why + " and cannot be set aside: " + error.what());
    }
}
}  // namespace

GhostLapStore& ghostLaps() { return *installed(); }

void installGhostLaps(std::unique_ptr<GhostLapStore> store) {
    // Destroys the old store, so references from ghostLaps and laps from its best must not be kept
    // across this call; the clear below does the same to the per-car stores. A null argument
    // installs an in-memory store.
    installed() = store ? std::move(store) : std::make_unique<GhostLapStore>();
    carStores().clear();
}

GhostLapStore& ghostLapsOfCar(const std::string& car) {
    auto& store = carStores()[car];
    if (!store) {
        const fs::path& all = ghostLaps().directory();
        // A name that cannot be a folder keeps that car's laps in memory.
        fs::path directory = all.empty() || !GhostLapStore::isTrackName(car) ? fs::path() : all / kCarsFolder / car;
        store = std::make_unique<GhostLapStore>(std::move(directory), car);
    }
    return *store;
}

fs::path ghostDirectory(const fs::path& dataDirectory) { return dataDirectory / "ghosts"; }

bool GhostLapStore::isTrackName(const std::string& track) {
    // Dots and slashes are refused, so a name can neither leave the ghost directory nor make a
    // subfolder. The parameter is unsigned char because isalnum is undefined for negative values.
    return !track.empty() && track.size() <= 64 && std::all_of(track.begin(), track.end(), [](unsigned char c) {
        return std::isalnum(c) || c == ' ' || c == '-' || c == '_';
    });
}

fs::path GhostLapStore::fileOf(const std::string& track) const { return directory_ / (track + kExtension); }

std::optional<GhostLap> GhostLapStore::readFile(const fs::path& file) const {
    try {
        GhostLap lap = decodeGhostLap(readBytes(file));
        // Catches a renamed or copied file: Race1.ghost saved as Race2.ghost still holds track
        // Race1 and is set aside.
        if (fileOf(lap.track) != file) throw BadGhostLap("belongs to track \"" + lap.track + "\"");
        if (!car_.empty() && lap.car != car_) throw BadGhostLap("was driven in \"" + lap.car + "\", not \"" + car_ + "\"");
        return lap;
    } catch (const BadGhostLap& bad) {
        setAsideAndLog(file, std::string("is unusable (") + bad.what() + ")");
        return std::nullopt;
    }
}

// The pointer leads into laps_. Adding other tracks leaves it valid, a better lap for the same
// track overwrites what it points to, and clear ends it.
const GhostLap* GhostLapStore::best(const std::string& track) {
    auto found = laps_.find(track);
    if (found == laps_.end()) {
        std::optional<GhostLap> lap;
        std::error_code error;
        if (!directory_.empty() && isTrackName(track) && fs::exists(fileOf(track), error)) lap = readFile(fileOf(track));
        // A miss is stored as an empty optional, so the disk is asked once per track; a file that
        // appears later goes unnoticed by this store.
        found = laps_.emplace(track, std::move(lap)).first;
    }
    return found->second ? &*found->second : nullptr;
}

bool GhostLapStore::offer(const GhostLap& lap) {
    if (!isTrackName(lap.track) || lap.samples.empty() || (!car_.empty() && lap.car != car_)) return false;
    // Going through best loads the stored lap first, so a slower lap cannot replace a faster one
    // that is still only on disk.
    const GhostLap* current = best(lap.track);
    // A tie keeps the older lap: against a stored 61.2, another 61.2 is refused and 61.1 is kept.
    if (current && current->lapTime <= lap.lapTime) return false;
    laps_[lap.track] = lap;
    write(lap);
    return true;
}

bool GhostLapStore::write(const GhostLap& lap) {
    // Having nowhere to write counts as success, so putAll on an in-memory store returns true.
    if (directory_.empty()) return true;
    std::error_code error;
    fs::create_directories(directory_, error);
    if (!error && engine::replaceFileWhole(fileOf(lap.track), {encodeGhostLap(lap)})) return true;
    engine::log::error("cannot write the ghost lap " + fileOf(lap.track).string() + ": " +
                       (error ? error.message() : std::strerror(errno)));
    return false;
}

void GhostLapStore::loadAll() {
    if (loadedAll_) return;
    // Set before the scan, so the directory is listed once even when it is missing.
    loadedAll_ = true;
    std::error_code error;
    if (directory_.empty() || !fs::is_directory(directory_, error)) return;
    for (const auto& entry : fs::directory_iterator(directory_, error)) {
        const fs::path& file = entry.path();
        if (file.extension() != kExtension || !isTrackName(file.stem().string())) continue;
        // Called for its effect of filling laps_; a track already there is not read again.
        best(file.stem().string());
    }
}

std::vector<GhostLap> GhostLapStore::all() {
    loadAll();
    std::vector<GhostLap> laps;
    for (const auto& [track, lap] : laps_)
        if (lap) laps.push_back(*lap);
    return laps;
}

bool GhostLapStore::putAll(const std::vector<GhostLap>& laps) {
    bool written = true;
    for (const GhostLap& lap : laps) {
        laps_[lap.track] = lap;
        // write stands left of && so that it runs for each lap, even after one has failed.
        written = write(lap) && written;
    }
    return written;
}

bool GhostLapStore::clear() {
    // Files are removed by walking laps_, so tracks nobody has asked for yet must be loaded first.
    loadAll();
    bool removed = true;
    for (const auto& [track, lap] : laps_) {
        std::error_code error;
        // remove also returns false, without an error, when the file is already gone; only a real
        // error counts as failure.
        if (lap && !directory_.empty() && !fs::remove(fileOf(track), error) && error) removed = false;
    }
    laps_.clear();
    // Clearing every lap includes each car's own.
    return (car_.empty() ? clearCarLaps() : true) && removed;
}

bool GhostLapStore::clearCarLaps() {
    std::error_code error;
    const fs::path cars = directory_ / kCarsFolder;
    if (directory_.empty() || !fs::is_directory(cars, error)) return true;
    bool removed = true;
    for (const auto& entry : fs::directory_iterator(cars, error)) {
        const std::string car = entry.path().filename().string();
        // These stores have a car name, so their clear does not come back here. It stands left of
        // && so that one failure does not spare the remaining cars.
        if (entry.is_directory(error) && isTrackName(car)) removed = GhostLapStore(entry.path(), car).clear() && removed;
    }
    return removed;
}
