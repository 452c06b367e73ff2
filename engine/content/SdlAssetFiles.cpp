/*
 * Serves content through SDL streams, with the index file deciding what exists. The constructor
 * loads the index into a sorted set once; after that, existence checks and listings are answered
 * from the set alone, and only reads open a stream.
 */
#include "engine/content/SdlAssetFiles.h"

#include <SDL_rwops.h>

#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The whole stream, or nothing when it cannot be opened or read in full.
std::optional<std::string> readStream(const std::string& path) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    std::size_t got = 0;
    while ((got = SDL_RWread(stream, chunk, 1, sizeof chunk)) > 0) bytes.append(chunk, got);
    const bool failed = SDL_RWtell(stream) != static_cast<Sint64>(bytes.size());
    // Closed before the result is judged, so both returns below leave no open stream.
    SDL_RWclose(stream);
    if (failed) return std::nullopt;
    return bytes;
}

}  // namespace

SdlAssetFiles::SdlAssetFiles(std::string prefix) : prefix_(std::move(prefix)) {
    // Read directly by path: readFile would refuse it, since index_ is still empty here.
    const std::optional<std::string> index = readStream(prefix_ + kIndexName);
    if (!index) {
        log::error(describe(kIndexName) + " cannot be read: the content cannot be found");
        // index_ stays empty, so every later read, check and listing finds nothing.
        return;
    }
    std::istringstream lines(*index);
    for (std::string line; std::getline(lines, line);) {
        // getline cuts at the line feed only; with CRLF endings the carriage return would stay in
        // the name and no lookup would match it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (isAssetName(line)) index_.insert(line);
        else log::warning(describe(kIndexName) + ": \"" + line + "\" is no asset name; skipped");
    }
}

std::string SdlAssetFiles::describe(std::string_view name) const { return prefix_ + std::string(name); }

std::optional<std::string> SdlAssetFiles::readFile(const std::string& name) const {
    if (!hasFile(name)) return std::nullopt;
    return readStream(prefix_ + name);
}

bool SdlAssetFiles::hasFile(const std::string& name) const { return index_.count(name) > 0; }

std::vector<std::string> SdlAssetFiles::listFiles(const std::string& folder) const {
    // The slash keeps folder "cars" from matching "cars2/a.json".
    const std::string start = folder.empty() ? std::string() : folder + "/";
    std::vector<std::string> names;
    // In a sorted set the names sharing a prefix stand together, so the walk starts at the first
    // and stops at the first mismatch. An empty prefix matches every name.
    for (auto it = index_.lower_bound(start); it != index_.end() && it->compare(0, start.size(), start) == 0; ++it)
        names.push_back(*it);
    return names;
}

}  // namespace engine
