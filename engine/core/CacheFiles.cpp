/*
 * Finds the user's cache folder from the environment and computes the two hashes, neither of which
 * is cryptographic.
 */
#include "engine/core/CacheFiles.h"

#include <cstdlib>
#include <cstring>

namespace engine {

std::optional<std::filesystem::path> userCacheDirectory() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "laneway";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "laneway";
    return std::nullopt;
}

std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t hash) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

std::uint64_t checksumStep(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // Copied because the data may not be aligned for a 64-bit read; the word takes the
        // machine's byte order.
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
        // Multiplying carries changes only upwards; this brings high bits back down.
        hash ^= hash >> 29;
    }
    // The last 0 to 7 bytes: of 20 bytes, two words are taken above and 4 bytes here. Cutting the
    // same data elsewhere than at multiples of 8 changes the result.
    return fnv1a(bytes + i, size - i, hash);
}

}  // namespace engine
