#pragma once
// Shows the race the garage is setting up: its name and picture, laps, racers, the three prizes the
// garage computed, and whether it is locked (with its unlock price) or ready to start. The garage
// keeps no labels for these, so this panel reads them from the garage and the race data each frame.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Vel_GarageManager;
struct RaceData;

class GarageRaceSetupDisplay : public engine::Component {
public:
    engine::Ref<Vel_GarageManager> garage;
    engine::Ref<engine::Text> raceNameText;
    engine::Ref<engine::Text> lapsText;
    engine::Ref<engine::Text> racersText;
    engine::Ref<engine::Text> firstPrizeText;
    engine::Ref<engine::Text> secondPrizeText;
    engine::Ref<engine::Text> thirdPrizeText;
    engine::Ref<engine::Text> unlockPriceText;
    engine::Ref<engine::SceneObject> lockedPanel;     // shown over a locked race
    engine::Ref<engine::SceneObject> startButton;     // shown for an unlocked race
    engine::Ref<engine::SceneObject> unlockConfirm;   // the dialog OfferUnlock opens
    std::vector<engine::Ref<engine::SceneObject>> racePictures;  // per race; only the shown one is active

    void onStart() override;
    void onLateUpdate() override;

    // Opens the unlock confirmation when the stored balance covers the price (the garage's
    // UnlockRaceButton, bound beside it, answers the other case with the no-coins dialog).
    void OfferUnlock();

private:
    std::shared_ptr<RaceData> races_;
};
