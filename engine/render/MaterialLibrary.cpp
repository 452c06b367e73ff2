#include "engine/render/MaterialLibrary.h"

#include <cstdint>
#include <map>

#include "engine/content/AssetCatalog.h"
#include "engine/content/JsonFile.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/render/GeneratedTextures.h"

namespace engine {

// The numbers have to match the order in which MaterialShader declares its values.
LANEWAY_ENUM(MaterialShader, {{"Lit", 0}, {"Unlit", 1}, {"Sky", 2}});

LANEWAY_STRUCT(Material) {
    t.field("shader", &Material::shader);
    t.field("color", &Material::color);
    t.field("emissionColor", &Material::emissionColor);
    t.field("emission", &Material::emission);
    t.field("smoothness", &Material::smoothness);
    t.field("doubleSided", &Material::doubleSided);
    t.field("texture", &Material::texture);
    t.field("textureScale", &Material::textureScale);
    t.field("horizonColor", &Material::horizonColor);
    t.field("groundColor", &Material::groundColor);
    t.field("cloudColor", &Material::cloudColor);
    t.field("cloudiness", &Material::cloudiness);
}

namespace {

// The index maps a file's stem to its asset path. It is valid only for the files pointer and
// install count stored beside it.
struct Library {
    std::unique_ptr<FolderAssetFiles> folder;  // set for tests; otherwise the catalog's "materials"
    const AssetFiles* indexedFiles = nullptr;
    std::uint64_t indexedInstall = 0;
    std::map<std::string, std::string> index;
};

Library& library() {
    static Library instance;
    return instance;
}

struct Source {
    const AssetFiles* files;
    std::string folder;
};

// An explicitly set folder wins over the catalog; with neither, files is null and callers have to
// check it.
Source currentSource() {
    if (library().folder) return {library().folder.get(), ""};
    if (AssetCatalog* catalog = assetCatalog()) return {&catalog->files(), "materials"};
    return {nullptr, ""};
}

// Names are looked up in an index of the folder, never joined into a name.
const std::map<std::string, std::string>& fileIndex() {
    Library& lib = library();
    const Source source = currentSource();
    // The install count is compared as well as the pointer, since a new catalog could reuse an old
    // one's address.
    if (source.files == lib.indexedFiles && assetCatalogInstalls() == lib.indexedInstall) return lib.index;
    lib.indexedFiles = source.files;
    lib.indexedInstall = assetCatalogInstalls();
    lib.index.clear();
    if (!source.files) return lib.index;
    for (const std::string& asset : source.files->list(source.folder)) {
        const std::filesystem::path file(asset);
        // Emplace keeps the first entry, so of two files with the same stem in different
        // subfolders only the first listed is found.
        if (file.extension() == ".json") lib.index.emplace(file.stem().string(), asset);
    }
    return lib.index;
}

// Takes the document by value because it removes a key from it.
std::shared_ptr<Material> readMaterial(Json document, const std::string& source) {
    ReadContext context;
    context.file = source;
    if (!document.is_object() || !document.contains("material") || !document["material"].is_string())
        context.fail("expected {\"material\": \"<name>\", ...}");
    auto material = std::make_shared<Material>(document["material"].get<std::string>());
    // The name has gone to the constructor and is not a registered field, so it is taken out
    // before the remaining keys are read.
    document.erase("material");
    readStruct(registeredStruct(typeid(Material)), material.get(), document, context);
    if (!material->texture.empty() && !isGeneratedTexture(material->texture))
        context.fail("texture \"" + material->texture + "\" is none of " + generatedTextureNames());
    // Written as a negated range so that NaN, which fails every comparison, is rejected too; both
    // limits are excluded.
    if (!(material->textureScale > 0.01f && material->textureScale < 1000.0f))
        context.fail("textureScale must be between 0.01 and 1000 metres");
    return material;
}

// Keeps the requested name, and being unlit it shows the same magenta in any light.
std::shared_ptr<Material> standIn(const std::string& name) {
    auto material = std::make_shared<Material>(name);
    material->color = Color::magenta();
    material->shader = MaterialShader::Unlit;
    return material;
}

std::shared_ptr<Material> loadNamedMaterial(const std::string& name) {
    const auto& index = fileIndex();
    const Source source = currentSource();
    auto it = index.find(name);
    // With no files source the index is empty, so this branch also keeps the null pointer from
    // being used below.
    if (it == index.end()) {
        log::error("material \"" + name + "\" not found in " +
                   (source.files ? source.files->describe(source.folder) : std::string("(no asset folder)")));
        return standIn(name);
    }
    try {
        const std::string file = source.files->describe(it->second);
        auto material = readMaterial(readJsonAsset(*source.files, it->second), file);
        if (material->name() != name) throw ContentError(file + ": names \"" + material->name() + "\"");
        return material;
    } catch (const std::exception& e) {
        log::error(std::string("material \"") + name + "\" cannot be loaded: " + e.what());
        return standIn(name);
    }
}

// The constant exists only for its initialiser, which runs during static initialisation.
[[maybe_unused]] const bool loaderInstalled = [] {
    resources().setLoader<Material>(loadNamedMaterial);
    return true;
}();

}  // namespace

// Passing no folder returns to the catalog. The index is reset because a new folder object could
// land at the old one's address with the install count unchanged, and stale paths would then be
// used.
void setMaterialFolder(std::optional<std::filesystem::path> folder) {
    library().folder = folder ? std::make_unique<FolderAssetFiles>(std::move(*folder)) : nullptr;
    library().indexedFiles = nullptr;
    library().indexedInstall = 0;
    library().index.clear();
}

std::shared_ptr<Material> readMaterialFile(const std::filesystem::path& file) {
    return readMaterial(readJsonFile(file), file.string());
}

}  // namespace engine
