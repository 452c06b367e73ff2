#pragma once
// A file read or written in one piece, as the import and export commands and small stores use them.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's bytes; nothing when it cannot be opened.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);
// Replaces the file with these bytes; false when it could not be written in full.
bool writeWholeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace engine
