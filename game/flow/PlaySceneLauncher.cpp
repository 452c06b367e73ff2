/*
 * Looks a scene name up in the asset catalog, then either hands it to the engine or logs a warning
 * and passes it to the dialog found in the caller's scene.
 */
#include "game/flow/PlaySceneLauncher.h"

#include "engine/core/Time.h"
#include "engine/content/AssetCatalog.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/flow/ComingSoonDialog.h"

namespace menu {

namespace {
// Without a catalog there is nothing to check against, so the name counts as shipped and goes on
// to loadScene.
bool shipped(const std::string& sceneName) {
    const engine::AssetCatalog* catalog = engine::assetCatalog();
    return !catalog || catalog->scenePath(sceneName).has_value();
}
}  // namespace

void launchPlayScene(engine::Component& caller, const std::string& sceneName) {
    if (shipped(sceneName)) {
        caller.engine().loadScene(sceneName);
        return;
    }
    engine::log::warning("scene \"" + sceneName + "\" is not part of this build yet");
    if (auto* dialog = caller.scene().findComponent<ComingSoonDialog>()) dialog->Show(sceneName);
}

}  // namespace menu
