#pragma once
// Synthesised clips kept on disk between runs, one file per clip, named by a hash of the synthesis
// version and the clip's name (which fixes every parameter of its synthesis). A file holds a header
// (magic, version, key, shape, checksum of the samples) and the raw samples; it is written to a
// temporary name and renamed, so a reader never sees half a file, and checked when read: a file that
// fails any check is removed and the clip is made again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipCache {
public:
    // Raise whenever any synthesiser changes what it makes: every older file then misses.
    static constexpr std::uint32_t kSynthesisVersion = 1;

    explicit ClipCache(std::filesystem::path directory);
    // $XDG_CACHE_HOME/laneway, else ~/.cache/laneway; nullopt when neither can be found.
    static std::optional<std::filesystem::path> defaultDirectory();

    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path fileFor(const std::string& clipName) const;

    // The cached clip, its samples mapped from the file; nullptr when absent or damaged (a damaged
    // file is removed). The whole file is checked, and its pages let go again afterwards.
    std::shared_ptr<AudioClip> read(const std::string& clipName) const;
    // False (after logging why, once) when the file cannot be written; the game goes on without it.
    bool write(const AudioClip& clip) const;

private:
    std::filesystem::path directory_;
};

}  // namespace engine
