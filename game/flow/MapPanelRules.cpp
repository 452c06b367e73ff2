/*
 * Carries the rules shared by the free-drive and race panels, which pass in their own cards,
 * locks, buttons and keys. A purchase takes two calls: offerMap picks a dialog by balance, and
 * buyMap later records the unlock and takes the coins. No state is kept here; what must last goes
 * into the preferences.
 */
#include "game/flow/MapPanelRules.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/common/BannerControl.h"
#include "game/flow/ManagerNew.h"
#include "game/common/MenuObjects.h"
#include "game/flow/PlaySceneLauncher.h"
#include "game/common/NumberText.h"
#include "game/persistence/Pax_Preferences.h"

namespace menu {

void showMapPage(const std::vector<ObjectRef>& cards, int page, const ObjectRef& previous, const ObjectRef& next) {
    // Cards count from 0 and pages from 1, so page 2 shows cards[1]. A page beyond the list would
    // leave no card showing.
    for (std::size_t i = 0; i < cards.size(); ++i) show(cards[i], static_cast<int>(i) + 1 == page);
    // Arrows are hidden here but not shown again; the caller does that after turning away from an
    // end page.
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
    // The panels test this key with hasKey, so its presence is what unlocks the map; writing 0
    // would not lock it again.
    engine::preferences().setInt(unlockKey, 1);
    Pax_Preferences::SetCurrency(Pax_Preferences::GetCurrency() - amount);
    setText(balance, grouped(Pax_Preferences::GetCurrency()));
    showUnlocked(lock, start);
}

void launchMap(engine::Component& caller, const engine::Ref<ManagerNew>& menu, const std::string& sceneName, int mode) {
    // The ad controller is optional content of the menu scene; without it there is no banner to hide.
    if (engine::preferences().getInt("AdiveryAds", 0) == 1)
        if (BannerControl* banner = BannerControl::find(caller.scene())) banner->hideBanner();
    if (menu) show(menu->loadingUi);
    if (mode == kFreeDriveMode) Pax_Preferences::SetGameMode("SINGLE PLAYER");
    // Mode and game mode are stored before the launch, so they are already in place when the scene
    // starts loading.
    engine::preferences().setInt("NameScence", mode);
    launchPlayScene(caller, sceneName);
}

}  // namespace menu
