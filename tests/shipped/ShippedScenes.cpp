#include "tests/shipped/ShippedScenes.h"

#include "engine/content/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"

namespace shipped {

namespace {

// The catalog lives for the whole process: the design data keep using it after an engine is gone.
engine::AssetCatalog& catalog() {
    static engine::AssetCatalog shippedCatalog{LANEWAY_ASSET_DIR};
    return shippedCatalog;
}

// What the main menu writes on a first run: the race scenes read these.
void firstRunChoices(engine::PreferenceStore& store) {
    store.setInt("TedadCar", 5);
    store.setInt("TedadDor", 1);
    store.setInt("SateGame", 2);
}

}  // namespace

std::vector<std::string> sceneNames() { return catalog().sceneNames(); }

PlayedScene play(const std::string& scene, float seconds) {
    PlayedScene played;
    engine::installPreferences(std::make_unique<engine::PreferenceStore>());
    firstRunChoices(engine::preferences());
    played.engine = std::make_unique<engine::Engine>();
    catalog().install(*played.engine);
    engine::LogCapture capture;
    played.loaded = played.engine->loadSceneNow(scene);
    for (int i = 0; played.loaded && i < static_cast<int>(seconds * 60); ++i) played.engine->runFrame(1.0f / 60);
    played.log = capture.text();
    return played;
}

engine::SceneObject* findPath(const engine::Scene& scene, const std::string& path) {
    engine::SceneObject* found = nullptr;
    scene.forEachObject([&](engine::SceneObject& object) {
        if (!found && object.path() == path) found = &object;
    });
    return found;
}

}  // namespace shipped
