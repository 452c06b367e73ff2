#include "engine/render/MaterialLibrary.h"

#include <map>

#include "engine/content/AssetCatalog.h"
#include "engine/content/JsonFile.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/render/GeneratedTextures.h"

namespace engine {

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

struct Library {
    std::optional<std::filesystem::path> folder;
    std::optional<std::filesystem::path> indexedFolder;
    std::map<std::string, std::filesystem::path> index;
};

Library& library() {
    static Library instance;
    return instance;
}

std::optional<std::filesystem::path> currentFolder() {
    if (library().folder) return library().folder;
    if (AssetCatalog* catalog = assetCatalog()) return catalog->root() / "materials";
    return std::nullopt;
}

// Names are looked up in an index of the folder, never joined into a path.
const std::map<std::string, std::filesystem::path>& fileIndex() {
    Library& lib = library();
    const auto folder = currentFolder();
    if (folder == lib.indexedFolder) return lib.index;
    lib.indexedFolder = folder;
    lib.index.clear();
    std::error_code error;
    if (!folder || !std::filesystem::is_directory(*folder, error)) return lib.index;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(*folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            lib.index.emplace(entry.path().stem().string(), entry.path());
    return lib.index;
}

std::shared_ptr<Material> standIn(const std::string& name) {
    auto material = std::make_shared<Material>(name);
    material->color = Color::magenta();
    material->shader = MaterialShader::Unlit;
    return material;
}

std::shared_ptr<Material> loadNamedMaterial(const std::string& name) {
    const auto& index = fileIndex();
    auto it = index.find(name);
    if (it == index.end()) {
        log::error("material \"" + name + "\" not found in " +
                   (currentFolder() ? currentFolder()->string() : std::string("(no asset folder)")));
        return standIn(name);
    }
    try {
        auto material = readMaterialFile(it->second);
        if (material->name() != name) throw ContentError(it->second.string() + ": names \"" + material->name() + "\"");
        return material;
    } catch (const std::exception& e) {
        log::error(std::string("material \"") + name + "\" cannot be loaded: " + e.what());
        return standIn(name);
    }
}

[[maybe_unused]] const bool loaderInstalled = [] {
    resources().setLoader<Material>(loadNamedMaterial);
    return true;
}();

}  // namespace

void setMaterialFolder(std::optional<std::filesystem::path> folder) {
    library().folder = std::move(folder);
    library().indexedFolder.reset();
}

std::shared_ptr<Material> readMaterialFile(const std::filesystem::path& file) {
    Json document = readJsonFile(file);
    ReadContext context;
    context.file = file.string();
    if (!document.is_object() || !document.contains("material") || !document["material"].is_string())
        context.fail("expected {\"material\": \"<name>\", ...}");
    auto material = std::make_shared<Material>(document["material"].get<std::string>());
    document.erase("material");
    readStruct(registeredStruct(typeid(Material)), material.get(), document, context);
    if (!material->texture.empty() && !isGeneratedTexture(material->texture))
        context.fail("texture \"" + material->texture + "\" is none of " + generatedTextureNames());
    if (!(material->textureScale > 0.01f && material->textureScale < 1000.0f))
        context.fail("textureScale must be between 0.01 and 1000 metres");
    return material;
}

}  // namespace engine
