#include "game/flow/MapPanelRules.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/flow/ManagerNew.h"
#include "game/common/MenuObjects.h"
#include "game/flow/PlaySceneLauncher.h"
#include "game/common/NumberText.h"
#include "game/persistence/Pax_Preferences.h"

namespace menu {

void showMapPage(const std::vector<ObjectRef>& cards, int page, const ObjectRef& previous, const ObjectRef& next) {
    for (std::size_t i = 0; i < cards.size(); ++i) show(cards[i], static_cast<int>(i) + 1 == page);
    if (page == 1) hide(previous);
    if (page == static_cast<int>(cards.size())) hide(next);
}

void showUnlocked(const ObjectRef& lock, const ObjectRef& start) {
    hide(lock);
    show(start);
}

void offerMap(int price, const ObjectRef& purchaseDialog, const ObjectRef& noCoinDialog) {
    show(price < Pax_Preferences::GetCurrency() ? purchaseDialog : noCoinDialog);
}

void buyMap(const std::string& unlockKey, int amount, const engine::Ref<engine::Text>& balance, const ObjectRef& lock,
            const ObjectRef& start) {
    engine::preferences().setInt(unlockKey, 1);
    Pax_Preferences::SetCurrency(Pax_Preferences::GetCurrency() - amount);
    setText(balance, grouped(Pax_Preferences::GetCurrency()));
    showUnlocked(lock, start);
}

namespace {
// The ad controller is optional content of the menu scene; without it there is no banner to hide.
void hideBanner(engine::Scene& scene) {
    scene.forEachObject([](engine::SceneObject& object) {
        if (engine::Component* ads = object.getComponentByTypeName("AdiveryStart"))
            if (const auto* hide = ads->typeInfo().findOperation("BannerHide")) hide->call(engine::erased(*ads), {});
    });
}
}  // namespace

void launchMap(engine::Component& caller, const engine::Ref<ManagerNew>& menu, const std::string& sceneName, int mode) {
    if (engine::preferences().getInt("AdiveryAds", 0) == 1) hideBanner(caller.scene());
    if (menu) show(menu->loadingUi);
    if (mode == kFreeDriveMode) Pax_Preferences::SetGameMode("SINGLE PLAYER");
    engine::preferences().setInt("NameScence", mode);
    launchPlayScene(caller, sceneName);
}

}  // namespace menu
