#pragma once
// The content read through SDL's file streams: on Android a relative name reads inside the package
// (its assets), on the desktop a file under the prefix. A package's assets cannot be listed through
// SDL, so asset-index.txt at the top of the content names every file, one asset name a line, as
// scripts/asset_index.sh writes it when the package is made; what it does not name is not there.
#include <set>
#include <string>

#include "engine/core/AssetFiles.h"

namespace engine {

class SdlAssetFiles final : public AssetFiles {
public:
    static constexpr const char* kIndexName = "asset-index.txt";

    // prefix is joined in front of every name ("assets/" in the package, "/some/folder/" on the
    // desktop). Without its index the content is empty (logged); index lines that are no asset names
    // are skipped, logged.
    explicit SdlAssetFiles(std::string prefix);
    std::string describe(std::string_view name) const override;

private:
    std::optional<std::string> readFile(const std::string& name) const override;
    bool hasFile(const std::string& name) const override;
    std::vector<std::string> listFiles(const std::string& folder) const override;

    std::string prefix_;
    std::set<std::string> index_;
};

}  // namespace engine
