#pragma once
// What the free-drive and race map panels have in common: paging through map cards, unlocking a map
// for coins, and launching a map.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ManagerNew;

namespace menu {

using ObjectRef = engine::Ref<engine::SceneObject>;

// Shows only card `page` (1-based) and hides the back arrow on the first page, the forward arrow on
// the last; the other arrow keeps its state.
void showMapPage(const std::vector<ObjectRef>& cards, int page, const ObjectRef& previous, const ObjectRef& next);
// A map that can be played: its lock gone, its start button there.
void showUnlocked(const ObjectRef& lock, const ObjectRef& start);
// The purchase dialog when the balance is above the price (an equal balance is not enough), else the
// not-enough-coins dialog.
void offerMap(int price, const ObjectRef& purchaseDialog, const ObjectRef& noCoinDialog);
// Marks the map bought and takes its fixed amount.
void buyMap(const std::string& unlockKey, int amount, const engine::Ref<engine::Text>& balance, const ObjectRef& lock,
            const ObjectRef& start);
// Hides the banner when ads are off, shows the loading overlay, stores the mode and loads the scene.
void launchMap(engine::Component& caller, const engine::Ref<ManagerNew>& menu, const std::string& sceneName, int mode);

inline constexpr int kFreeDriveMode = 1;
inline constexpr int kRaceMode = 3;

}  // namespace menu
