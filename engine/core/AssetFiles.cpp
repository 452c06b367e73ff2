/*
 * Puts a name check in front of every content access, then hands over to the virtual functions of
 * the concrete source. The public read, exists and list refuse malformed names, so the overrides
 * can join a name to their root without checking it again. The folder source below answers from
 * the file system directly.
 */
#include "engine/core/AssetFiles.h"

#include <algorithm>
#include <system_error>

#include "engine/core/WholeFile.h"

namespace engine {

bool isAssetName(std::string_view name) {
    if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The <= lets a trailing slash be seen: for "a/" the second round starts at 2, the size, and
    // finds an empty part, which is refused. A leading slash fails in the first round.
    while (start <= name.size()) {
        // min turns "no further slash" into the end of the name. For "a/b" the parts end at 1 and
        // 3, and start then becomes 4, which ends the loop.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> AssetFiles::read(std::string_view name) const {
    // Counted before the check, so refused names count as well.
    ++reads_;
    if (!isAssetName(name)) return std::nullopt;
    return readFile(std::string(name));
}

bool AssetFiles::exists(std::string_view name) const { return isAssetName(name) && hasFile(std::string(name)); }

std::vector<std::string> AssetFiles::list(std::string_view folder) const {
    // The empty folder means the top, though it is no asset name itself.
    if (!folder.empty() && !isAssetName(folder)) return {};
    std::vector<std::string> names = listFiles(std::string(folder));
    std::sort(names.begin(), names.end());
    return names;
}

std::string FolderAssetFiles::describe(std::string_view name) const { return (root_ / name).string(); }

std::optional<std::string> FolderAssetFiles::readFile(const std::string& name) const {
    if (!hasFile(name)) return std::nullopt;
    return readWholeFile(root_ / name);
}

bool FolderAssetFiles::hasFile(const std::string& name) const {
    std::error_code error;
    // The error_code overload answers false on a failure instead of throwing.
    return std::filesystem::is_regular_file(root_ / name, error);
}

std::vector<std::string> FolderAssetFiles::listFiles(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::path top = folder.empty() ? root_ : root_ / folder;
    if (!std::filesystem::is_directory(top, error)) return names;
    // A step that fails ends the walk without throwing, and the names found so far are returned.
    for (auto it = std::filesystem::recursive_directory_iterator(top, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // Relative to root_ and not to the listed folder, with '/' on every platform, so each name
        // can be passed back to read.
        if (it->is_regular_file(error)) names.push_back(it->path().lexically_relative(root_).generic_string());
    }
    return names;
}

}  // namespace engine
