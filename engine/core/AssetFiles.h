#pragma once
// The game's shipped content, read by relative names such as "scenes/Race1.json" and never by paths,
// so that the same code reads a folder on the desktop and the package on a phone. Every read of the
// content goes through one of these; it counts them, so a run can show what it read.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A relative name of '/'-separated parts, none empty, "." or "..", without backslashes or NULs: a
// name that cannot reach outside the content.
bool isAssetName(std::string_view name);

class AssetFiles {
public:
    virtual ~AssetFiles() = default;

    // The file's bytes; nothing when the name is no asset name, or there is no such file, or it cannot
    // be read.
    std::optional<std::string> read(std::string_view name) const;
    bool exists(std::string_view name) const;
    // The asset names of every file under the folder and its sub-folders, sorted; "" lists everything.
    std::vector<std::string> list(std::string_view folder) const;
    // How a name is shown in messages (on the desktop, the file's path).
    virtual std::string describe(std::string_view name) const = 0;
    // How many reads were asked of it so far (found or not).
    std::uint64_t reads() const { return reads_.load(); }

protected:
    virtual std::optional<std::string> readFile(const std::string& name) const = 0;
    virtual bool hasFile(const std::string& name) const = 0;
    // Every file's asset name under folder (a valid name, or "" for the top).
    virtual std::vector<std::string> listFiles(const std::string& folder) const = 0;

private:
    mutable std::atomic<std::uint64_t> reads_{0};
};

// The content as a folder of files (the desktop build, the tests).
class FolderAssetFiles final : public AssetFiles {
public:
    explicit FolderAssetFiles(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    std::string describe(std::string_view name) const override;

private:
    std::optional<std::string> readFile(const std::string& name) const override;
    bool hasFile(const std::string& name) const override;
    std::vector<std::string> listFiles(const std::string& folder) const override;

    std::filesystem::path root_;
};

}  // namespace engine
