/*
 * Supplies the parts of design-data loading that do not depend on the asset type. designdata::get
 * asks store() first; on a miss it reads the file named by fileOf from assetFiles().
 * requireEveryField then checks the document before any field is filled.
 */
#include "game/persistence/DesignData.h"

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"

namespace designdata {

std::string fileOf(std::string_view typeName) { return "data/" + std::string(typeName) + ".json"; }

const engine::AssetFiles& assetFiles() {
    if (const engine::AssetCatalog* catalog = engine::assetCatalog()) return catalog->files();
    static const engine::FolderAssetFiles shipped{LANEWAY_ASSET_DIR};
    return shipped;
}

DesignDataStore& store() {
    if (engine::Engine* engine = engine::Engine::current()) return engine->owned<DesignDataStore>();
    thread_local DesignDataStore outsideAnyEngine;
    return outsideAnyEngine;
}

const engine::TypeInfo& typeOf(std::type_index type) { return engine::registeredStruct(type); }

void requireEveryField(const engine::TypeInfo& type, const engine::Json& document, const engine::ReadContext& context) {
    if (!document.is_object()) context.fail("expected an object of " + type.name);
    type.forEachField([&](const engine::FieldInfo& field) {
        if (!document.contains(field.name)) context.fail("field \"" + field.name + "\" of " + type.name + " is missing");
    });
}

void requireEntries(const engine::ReadContext& context, std::string_view list, std::size_t entries, int needed,
                    std::string_view countField) {
    // A negative count asks for nothing and must be ruled out before the cast, which would turn -1
    // into a huge number. With 3 entries and a count of 5 the load fails.
    if (needed < 0 || entries >= static_cast<std::size_t>(needed)) return;
    engine::ReadContext at = context;
    at.field = list;
    at.fail("has " + std::to_string(entries) + " entries but " + std::string(countField) + " is " +
            std::to_string(needed));
}

}  // namespace designdata
