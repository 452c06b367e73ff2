#pragma once
// A file read or written in one piece, as the import and export commands and small stores use them.
#include <filesystem>
#include <optional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes; nothing when it cannot be opened.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);
// Replaces the file with these bytes; false when it could not be written in full.
bool writeWholeFile(const std::filesystem::path& file, const std::string& bytes);
// Replaces the file with these pieces, one after another, so that a reader (another process too)
// finds the old file or the new one and never a part: written under a temporary name beside it that
// no other writer uses, flushed to disk, then renamed over it. False, with nothing left behind, when
// it could not be written in full.
bool replaceFileWhole(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces);

}  // namespace engine
