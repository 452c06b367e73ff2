#pragma once
// What the caches kept between runs share: the user's cache folder and the hashes that name and
// check their files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// $XDG_CACHE_HOME/laneway, else ~/.cache/laneway; nullopt when neither can be found.
std::optional<std::filesystem::path> userCacheDirectory();

inline constexpr std::uint64_t kHashStart = 14695981039346656037ull;
// Byte by byte (FNV-1a), for short keys.
std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t hash = kHashStart);
// Eight bytes at a time, so checking megabytes costs little next to reading them; goes on from `hash`.
std::uint64_t checksumStep(std::uint64_t hash, const void* data, std::size_t size);

}  // namespace engine
