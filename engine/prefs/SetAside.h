#pragma once
// Keeps an unusable file instead of overwriting it: moves it to an unused name beside it.
#include <filesystem>

namespace engine {

// Moves file, and SQLite's companion files (-wal, -shm, -journal) with it, to
// "<file>.unreadable-<UTC time>[-n]". Returns the new path of file. Throws std::filesystem::filesystem_error.
std::filesystem::path setAside(const std::filesystem::path& file);

}  // namespace engine
