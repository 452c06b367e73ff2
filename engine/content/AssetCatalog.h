#pragma once
// Finds the content among the asset files and makes it loadable by name:
//   scenes/<Name>.json     {"scene": "<Name>", "generators": [{"name": ..., "arguments": {...}}], "objects": [...]}
//   templates/**/<Name>.json  {"template": "<Name>", "object": {...}}
//   layers.json            {"layers": {"8": "Vehicle", ...},
//                           "collisions": {"ignore": [["Vehicle", "Character"], ...]}}
//     Layers are named by number; "collisions" lists the pairs of layer names that never collide
//     (every other pair does), for the physics collision matrix.
// Templates are built on first use and kept in the resource store; a template that fails to load is
// reported and tried again at the next use.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Engine.h"

namespace engine {

class AssetCatalog {
public:
    // The content of a folder.
    explicit AssetCatalog(std::filesystem::path root);
    explicit AssetCatalog(std::unique_ptr<AssetFiles> files);
    // An installed catalog uninstalls its template loader and itself (the engine's scene source is the
    // engine's to drop: an engine outlives the catalog it was given).
    ~AssetCatalog();
    AssetCatalog(const AssetCatalog&) = delete;
    AssetCatalog& operator=(const AssetCatalog&) = delete;

    // Where every other reader of the content (materials, data, pictures, fonts) reads it from.
    const AssetFiles& files() const { return *files_; }
    std::vector<std::string> sceneNames() const;
    std::vector<std::string> templateNames() const;
    // A scene's asset name, by its name or by an alias of it.
    std::optional<std::string> scenePath(const std::string& name) const;
    // The scene an alias stands for; the name itself when it is no alias.
    const std::string& resolveSceneName(const std::string& name) const;
    std::optional<std::string> templatePath(const std::string& name) const;

    // The layer pairs that never collide, as read from layers.json at install.
    const std::vector<std::pair<int, int>>& ignoredCollisions() const { return ignoredCollisions_; }

    // Registers the template loader with the resource store and the scene factory with the engine.
    void install(Engine& engine);

    // Builds a scene (dormant: the engine activates it). Throws ContentError.
    std::unique_ptr<Scene> buildScene(Engine& engine, const std::string& name) const;
    // Builds a template. Throws ContentError.
    std::shared_ptr<ObjectTemplate> buildTemplate(const std::string& name) const;

private:
    void indexFolder(const std::string& folder, std::map<std::string, std::string>& index);
    std::unique_ptr<Scene> buildSceneFile(Engine& engine, const std::string& name, const std::string& asset) const;
    std::shared_ptr<ObjectTemplate> buildTemplateFile(const std::string& name, const std::string& asset) const;
    void loadLayers();
    void loadSceneAliases();

    std::unique_ptr<AssetFiles> files_;
    std::map<std::string, std::string> scenes_;
    std::map<std::string, std::string> templates_;
    std::map<std::string, std::string> sceneAliases_;
    mutable std::vector<std::string> templatesLoading_;
    std::vector<std::pair<int, int>> ignoredCollisions_;
};

// The catalog installed for this process (nullptr before install).
AssetCatalog* assetCatalog();
// How many times a catalog was installed, so that what is derived from the installed catalog can
// tell that it changed (a new catalog may sit at the address of an old one).
std::uint64_t assetCatalogInstalls();

}  // namespace engine
