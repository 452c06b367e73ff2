/*
 * Mirrors the garage's selected race onto a panel. onStart fetches the race data once, and
 * onLateUpdate then rewrites the labels, lock state and pictures from it, so a change of
 * raceNumber needs no notification. Prizes come from the garage, everything else from the race
 * data, both for the same race index. OfferUnlock compares the balance with the price and opens a
 * dialog, but charges and unlocks nothing itself.
 */
#include "game/garage/GarageRaceSetupDisplay.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/common/MenuObjects.h"
#include "game/common/NumberText.h"
#include "game/garage/Vel_GarageManager.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/persistence/RaceData.h"

LANEWAY_COMPONENT(GarageRaceSetupDisplay) {
    t.field("garage", &GarageRaceSetupDisplay::garage);
    t.field("raceNameText", &GarageRaceSetupDisplay::raceNameText);
    t.field("lapsText", &GarageRaceSetupDisplay::lapsText);
    t.field("racersText", &GarageRaceSetupDisplay::racersText);
    t.field("firstPrizeText", &GarageRaceSetupDisplay::firstPrizeText);
    t.field("secondPrizeText", &GarageRaceSetupDisplay::secondPrizeText);
    t.field("thirdPrizeText", &GarageRaceSetupDisplay::thirdPrizeText);
    t.field("unlockPriceText", &GarageRaceSetupDisplay::unlockPriceText);
    t.field("lockedPanel", &GarageRaceSetupDisplay::lockedPanel);
    t.field("startButton", &GarageRaceSetupDisplay::startButton);
    t.field("unlockConfirm", &GarageRaceSetupDisplay::unlockConfirm);
    t.field("racePictures", &GarageRaceSetupDisplay::racePictures);
    t.operation("OfferUnlock", &GarageRaceSetupDisplay::OfferUnlock);
}

namespace {
// A prize of 0 or less shows as a dash; others get a dollar sign and grouped digits.
std::string prizeText(int prize) { return prize > 0 ? "$" + menu::grouped(prize) : "-"; }
}  // namespace

void GarageRaceSetupDisplay::onStart() { races_ = Pax_Preferences::raceData(); }

void GarageRaceSetupDisplay::onLateUpdate() {
    // Without a garage or race data the panel keeps what it last showed.
    if (!garage || !races_) return;
    const auto r = static_cast<std::size_t>(garage->raceNumber);
    // A negative raceNumber turns into a huge index in the cast and is caught here too. Only
    // raceNames is measured, so the laps, racers, prices and lock flags must have at least as many
    // entries.
    if (r >= races_->raceNames.size()) return;
    menu::setText(raceNameText, races_->raceNames[r]);
    menu::setText(lapsText, std::to_string(races_->raceLaps[r]));
    menu::setText(racersText, std::to_string(races_->numberOfRacers[r]));
    menu::setText(firstPrizeText, prizeText(garage->firstPrize));
    menu::setText(secondPrizeText, prizeText(garage->secondPrize));
    menu::setText(thirdPrizeText, prizeText(garage->thirdPrize));
    menu::setText(unlockPriceText, "Unlock for $" + menu::grouped(races_->unlockAmount[r]));
    const bool locked = races_->raceLocked[r];
    // The panel and the start button get opposite states, so a locked race cannot be started from
    // this button.
    menu::show(lockedPanel, locked);
    menu::show(startButton, !locked);
    // Activates the picture at the race's index and hides the others; a race beyond the end of the
    // list shows none.
    for (std::size_t i = 0; i < racePictures.size(); ++i) menu::show(racePictures[i], i == r);
}

void GarageRaceSetupDisplay::OfferUnlock() {
    if (!garage || !races_) return;
    const auto r = static_cast<std::size_t>(garage->raceNumber);
    // A balance equal to the price is enough, and a missing one counts as 0.
    if (engine::preferences().getInt("Currency", 0) >= races_->unlockAmount[r]) menu::show(unlockConfirm);
}
