/*
 * Indexes scene and template files by name, then builds them from JSON on request. The constructor
 * lists both folders and reads the aliases; install reads the layer file and gives the resource
 * store and the engine callbacks that lead to buildTemplate and buildScene. Each build checks the
 * document's keys and name, lets a DocumentBuilder create the objects and resolves references
 * last. A ContentError is logged by the constructor, install or its callbacks, while direct
 * callers of the build methods receive the exception. The callbacks hold this catalog's address,
 * so it must be alive whenever they run.
 */
#include "engine/content/AssetCatalog.h"

#include <algorithm>

#include "engine/content/DocumentBuilder.h"
#include "engine/content/Generators.h"
#include "engine/content/JsonFile.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* kLayerFile = "layers.json";
constexpr const char* kAliasFile = "scene-aliases.json";

AssetCatalog*& installedCatalog() {
    static AssetCatalog* catalog = nullptr;
    return catalog;
}

std::uint64_t& installCount() {
    static std::uint64_t count = 0;
    return count;
}

// Rejects a key outside the allowed list, so a misspelt "object" for "objects" stops the load
// instead of leaving a scene silently empty.
void requireKeys(const Json& document, const std::string& file, std::initializer_list<const char*> allowed) {
    if (!document.is_object()) throw ContentError(file + ": the document must be a JSON object");
    for (const auto& item : document.items()) {
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
            throw ContentError(file + ": unknown document key \"" + key + "\"");
    }
}

// Turns each pair of names into layer numbers. The list is returned only when every pair is good,
// so an error leaves the catalog's earlier list in place; a missing "ignore" gives an empty one.
std::vector<std::pair<int, int>> readIgnoredCollisions(const Json& collisions, const std::string& file) {
    requireKeys(collisions, file + ": \"collisions\"", {"ignore"});
    const Json ignore = collisions.value("ignore", Json::array());
    if (!ignore.is_array()) throw ContentError(file + ": \"collisions\".\"ignore\" must be a list of layer name pairs");
    std::vector<std::pair<int, int>> pairs;
    for (const Json& pair : ignore) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            throw ContentError(file + ": every ignored collision must be a pair of layer names, not " + pair.dump());
        int layers[2];
        for (int i = 0; i < 2; ++i) {
            const std::string name = pair[static_cast<std::size_t>(i)].get<std::string>();
            const std::optional<int> layer = layerFromName(name);
            if (!layer) throw ContentError(file + ": ignored collision names the unknown layer \"" + name + "\"");
            layers[i] = *layer;
        }
        pairs.emplace_back(layers[0], layers[1]);
    }
    return pairs;
}
}  // namespace

AssetCatalog* assetCatalog() { return installedCatalog(); }

std::uint64_t assetCatalogInstalls() { return installCount(); }

AssetCatalog::AssetCatalog(std::filesystem::path root) : AssetCatalog(std::make_unique<FolderAssetFiles>(std::move(root))) {}

AssetCatalog::AssetCatalog(std::unique_ptr<AssetFiles> files) : files_(std::move(files)) {
    // Scenes are indexed before the aliases are read, because loadSceneAliases checks each target
    // against scenes_.
    indexFolder("scenes", scenes_);
    indexFolder("templates", templates_);
    // A bad alias file is logged and costs only the aliases: the scenes stay loadable under their
    // own names.
    try {
        readingContent(files_->describe(kAliasFile), [this] { loadSceneAliases(); });
    } catch (const ContentError& e) {
        log::error(e.what());
    }
}

AssetCatalog::~AssetCatalog() {
    // A catalog that was replaced by a later install must not remove the newer one's pointer and
    // template loader.
    if (installedCatalog() != this) return;
    installedCatalog() = nullptr;
    resources().clearLoader<ObjectTemplate>();
}

void AssetCatalog::indexFolder(const std::string& folder, std::map<std::string, std::string>& index) {
    for (const std::string& asset : files_->list(folder)) {
        const std::filesystem::path file(asset);
        if (file.extension() != ".json") continue;
        // The key is the file name alone, so scenes/Town.json becomes "Town" and subfolders do not
        // separate equal names.
        std::string name = file.stem().string();
        // emplace leaves an existing entry untouched, so the first file listed keeps the name.
        if (auto [existing, added] = index.emplace(name, asset); !added)
            log::warning("two content files are named \"" + name + "\": " + files_->describe(existing->second) + " and " +
                         files_->describe(asset) + "; using the first");
    }
}

std::vector<std::string> AssetCatalog::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [n, _] : scenes_) names.push_back(n);
    return names;
}

std::vector<std::string> AssetCatalog::templateNames() const {
    std::vector<std::string> names;
    for (const auto& [n, _] : templates_) names.push_back(n);
    return names;
}

// One lookup is enough, since an alias may point only to a real scene, never to another alias. The
// result refers either to the argument or to the stored alias target, so it must not outlive them.
const std::string& AssetCatalog::resolveSceneName(const std::string& name) const {
    auto alias = sceneAliases_.find(name);
    return alias == sceneAliases_.end() ? name : alias->second;
}

std::optional<std::string> AssetCatalog::scenePath(const std::string& name) const {
    auto it = scenes_.find(resolveSceneName(name));
    if (it == scenes_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> AssetCatalog::templatePath(const std::string& name) const {
    auto it = templates_.find(name);
    if (it == templates_.end()) return std::nullopt;
    return it->second;
}

void AssetCatalog::loadLayers() {
    if (!files_->exists(kLayerFile)) return;
    Json document = readJsonAsset(*files_, kLayerFile);
    const std::string file = files_->describe(kLayerFile);
    requireKeys(document, file, {"layers", "collisions"});
    const Json layers = document.value("layers", Json::object());
    if (!layers.is_object()) throw ContentError(file + ": \"layers\" must map layer numbers to names");
    for (const auto& [index, name] : layers.items()) {
        // A key that stoi cannot convert leaves layer at -1, which the range check below reports
        // with the other bad entries.
        int layer = -1;
        try {
            layer = std::stoi(index);
        } catch (...) {
        }
        if (layer < 0 || layer >= kLayerCount || !name.is_string())
            throw ContentError(file + ": layer \"" + index + "\" must be 0..31 with a name");
        setLayerName(layer, name.get<std::string>());
    }
    // Collisions are read after the loop above because they use layer names this same document may
    // have just defined.
    if (document.contains("collisions")) ignoredCollisions_ = readIgnoredCollisions(document["collisions"], file);
}

void AssetCatalog::loadSceneAliases() {
    if (!files_->exists(kAliasFile)) return;
    Json document = readJsonAsset(*files_, kAliasFile);
    const std::string file = files_->describe(kAliasFile);
    requireKeys(document, file, {"aliases"});
    // Collected aside and moved in at the end, so an error part way through leaves sceneAliases_
    // as it was.
    std::map<std::string, std::string> aliases;
    const Json entries = document.value("aliases", Json::object());
    if (!entries.is_object()) throw ContentError(file + ": \"aliases\" must map names to scenes");
    for (const auto& [alias, target] : entries.items()) {
        if (!target.is_string() || !scenes_.count(target.get<std::string>()))
            throw ContentError(file + ": alias \"" + alias + "\" must name a scene of the build");
        // A scene's own name would otherwise be redirected, because resolveSceneName looks at the
        // aliases first.
        if (scenes_.count(alias)) throw ContentError(file + ": \"" + alias + "\" is a scene, not an alias");
        aliases[alias] = target.get<std::string>();
    }
    sceneAliases_ = std::move(aliases);
}

void AssetCatalog::install(Engine& engine) {
    installedCatalog() = this;
    ++installCount();
    // A bad layer file is logged, and the catalog still installs its template loader and scene
    // factory.
    try {
        readingContent(files_->describe(kLayerFile), [this] { loadLayers(); });
    } catch (const ContentError& e) {
        log::error(e.what());
    }
    resources().setLoader<ObjectTemplate>([this](const std::string& name) -> std::shared_ptr<ObjectTemplate> {
        // An unknown name returns nullptr without a log line, unlike a file that exists but fails
        // to build.
        if (!templates_.count(name)) return nullptr;
        try {
            return buildTemplate(name);
        } catch (const ContentError& e) {
            log::error(std::string("cannot load template \"") + name + "\": " + e.what());
            return nullptr;
        }
    });
    engine.setSceneFactory([this](Engine& e, const std::string& name) -> std::unique_ptr<Scene> {
        try {
            return buildScene(e, name);
        } catch (const ContentError& error) {
            log::error(std::string("cannot load scene \"") + name + "\": " + error.what());
            return nullptr;
        }
    });
}

std::shared_ptr<ObjectTemplate> AssetCatalog::buildTemplate(const std::string& name) const {
    const auto path = templatePath(name);
    if (!path) throw ContentError("no template file named \"" + name + "\"");
    return readingContent(files_->describe(*path), [&] { return buildTemplateFile(name, *path); });
}

std::shared_ptr<ObjectTemplate> AssetCatalog::buildTemplateFile(const std::string& name,
                                                                const std::string& asset) const {
    const std::string file = files_->describe(asset);
    // Building a template can lead back here: a nested "template" key asks the resource store,
    // whose loader calls buildTemplate. templatesLoading_ is the stack of builds in progress, so
    // with A holding B and B holding A it reads A, B when A comes up again, and the recursion ends
    // here.
    if (std::find(templatesLoading_.begin(), templatesLoading_.end(), name) != templatesLoading_.end())
        throw ContentError(file + ": the template contains itself");
    templatesLoading_.push_back(name);
    // Pops the name on a throw as well; left behind, it would make the next attempt at this
    // template look like a cycle. It is set up after the push, so the check above cannot pop
    // another build's entry.
    struct Done {
        std::vector<std::string>& loading;
        ~Done() { loading.pop_back(); }
    } done{templatesLoading_};

    Json document = readJsonAsset(*files_, asset);
    requireKeys(document, file, {"template", "object"});
    if (documentText(document, "template", file) != name)
        throw ContentError(file + ": \"template\" must be \"" + name + "\" like the file name");
    if (!document.contains("object")) throw ContentError(file + ": missing \"object\"");
    auto prototypes = std::make_unique<Scene>(nullptr, "template " + name);
    DocumentBuilder builder(*prototypes, file);
    SceneObject& root = builder.buildObject(document["object"]);
    builder.resolveReferences();
    // root stays valid through the move, which hands over the pointer and leaves the scene object
    // where it is.
    return std::make_shared<ObjectTemplate>(name, std::move(prototypes), root);
}

std::unique_ptr<Scene> AssetCatalog::buildScene(Engine& engine, const std::string& requested) const {
    // An alias loads the scene it names, under that scene's own name.
    const std::string& name = resolveSceneName(requested);
    const auto path = scenePath(name);
    if (!path) throw ContentError("there is no scene named \"" + name + "\"");
    return readingContent(files_->describe(*path), [&] { return buildSceneFile(engine, name, *path); });
}

std::unique_ptr<Scene> AssetCatalog::buildSceneFile(Engine& engine, const std::string& name,
                                                    const std::string& asset) const {
    const std::string file = files_->describe(asset);
    Json document = readJsonAsset(*files_, asset);
    requireKeys(document, file, {"scene", "generators", "objects"});
    if (documentText(document, "scene", file) != name)
        throw ContentError(file + ": \"scene\" must be \"" + name + "\" like the file name");

    auto scene = std::make_unique<Scene>(&engine, name);
    scene->setDormant();
    DocumentBuilder builder(*scene, file);
    // Both lists may be absent, so a scene can consist of generators alone.
    const Json& objects = document.value("objects", Json::array());
    if (!objects.is_array()) throw ContentError(file + ": \"objects\" must be a list");
    for (const auto& object : objects) builder.buildObject(object);
    const Json generators = document.value("generators", Json::array());
    if (!generators.is_array()) throw ContentError(file + ": \"generators\" must be a list");
    // Generators run after the authored objects exist and share their builder, so references read
    // through it wait for the one resolveReferences call below.
    for (const auto& g : generators) {
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string())
            throw ContentError(file + ": every generator needs a \"name\"");
        const std::string generatorName = g["name"].get<std::string>();
        const Generator* generator = findGenerator(generatorName);
        if (!generator) throw ContentError(file + ": unknown generator \"" + generatorName + "\"");
        const Json arguments = g.value("arguments", Json::object());
        if (!arguments.is_object())
            throw ContentError(file + ": generator \"" + generatorName + "\": \"arguments\" must be an object");
        GeneratorContext context{*scene, builder, arguments, file};
        readingContent(file + ": generator \"" + generatorName + "\"", [&] { (*generator)(context); });
    }
    builder.resolveReferences();
    return scene;
}

}  // namespace engine
