#pragma once
// The shipped content, installed on an engine. The catalog lives for the whole process: the
// resource store's template loader and the design data keep using it after a test ends.
#include "engine/content/AssetCatalog.h"

namespace vehicletest {

inline void installShippedContent(engine::Engine& engine) {
    static engine::AssetCatalog catalog{LANEWAY_ASSET_DIR};
    catalog.install(engine);
}

}  // namespace vehicletest
