/*
 * Binds the race fields to the names used in the authored data and checks that the lists are long
 * enough to be indexed. Reading goes through the field table; validate then measures the per-race
 * lists against numberOfRaces and raceRewards against a fixed three. A new per-race list needs a
 * line in both places, or it is either not read or not checked.
 */
#include "game/persistence/RaceData.h"

#include "engine/core/FieldCodec.h"

#include "game/persistence/DesignData.h"

// The numbers repeat the enumerator values in the header, so a change to either has to be made in
// both.
LANEWAY_ENUM(GameType, {{"Circuit", 0}, {"PointToPoint", 1}, {"Elimination", 2}, {"TimeAttack", 3}, {"TimeTrial", 4}});
LANEWAY_ENUM(Switch, {{"Off", 0}, {"On", 1}});

LANEWAY_STRUCT(RaceData) {
    using R = RaceData;
    t.field("numberOfRaces", &R::numberOfRaces);
    t.field("raceNames", &R::raceNames);
    t.field("raceImages", &R::raceImages);
    t.field("gameType", &R::gameType);
    t.field("raceLocked", &R::raceLocked);
    t.field("unlockAmount", &R::unlockAmount);
    t.field("unlimitedRewards", &R::unlimitedRewards);
    t.field("firstPrize", &R::firstPrize);
    t.field("secondPrize", &R::secondPrize);
    t.field("thirdPrize", &R::thirdPrize);
    t.field("raceNumber", &R::raceNumber);
    t.field("raceLaps", &R::raceLaps);
    t.field("lapLimit", &R::lapLimit);
    t.field("raceRewards", &R::raceRewards);
    t.field("numberOfRacers", &R::numberOfRacers);
    t.field("racerLimit", &R::racerLimit);
    t.field("vehicleNumber", &R::vehicleNumber);
    t.field("bestRaceTime", &R::bestRaceTime);
    t.field("bestLapTime", &R::bestLapTime);
    t.field("currency", &R::currency);
    t.field("purchaseLevelUnlock", &R::purchaseLevelUnlock);
    t.field("autoUnlockNextRace", &R::autoUnlockNextRace);
    t.field("lockButtonText", &R::lockButtonText);
    t.field("wrongWayDelay", &R::wrongWayDelay);
    t.field("readyTime", &R::readyTime);
    t.field("extraLapRewardMultiplier", &R::extraLapRewardMultiplier);
    t.field("extraRacerRewardMultiplier", &R::extraRacerRewardMultiplier);
    t.field("showWaypoints", &R::showWaypoints);
    t.field("showWaypointArrow", &R::showWaypointArrow);
}

void RaceData::validate(const engine::ReadContext& context) const {
    // The count is the yardstick for the list checks below, so it is settled first.
    if (numberOfRaces < 1) {
        // The context is const, so a copy carries the field name into the error.
        engine::ReadContext at = context;
        at.field = "numberOfRaces";
        at.fail("must be at least 1, not " + std::to_string(numberOfRaces));
    }
    // With numberOfRaces at 5, race numbers run from 0 to 4; a raceNames of four entries would
    // leave race 4 without a name.
    const auto perRace = [&](std::string_view list, std::size_t entries) {
        designdata::requireEntries(context, list, entries, numberOfRaces, "numberOfRaces");
    };
    perRace("raceNames", raceNames.size());
    perRace("raceImages", raceImages.size());
    perRace("gameType", gameType.size());
    perRace("raceLocked", raceLocked.size());
    perRace("unlockAmount", unlockAmount.size());
    perRace("unlimitedRewards", unlimitedRewards.size());
    perRace("firstPrize", firstPrize.size());
    perRace("secondPrize", secondPrize.size());
    perRace("thirdPrize", thirdPrize.size());
    perRace("raceLaps", raceLaps.size());
    perRace("lapLimit", lapLimit.size());
    perRace("numberOfRacers", numberOfRacers.size());
    perRace("racerLimit", racerLimit.size());
    perRace("readyTime", readyTime.size());
    perRace("extraLapRewardMultiplier", extraLapRewardMultiplier.size());
    perRace("extraRacerRewardMultiplier", extraRacerRewardMultiplier.size());
    perRace("showWaypoints", showWaypoints.size());
    perRace("showWaypointArrow", showWaypointArrow.size());
    // Indexed by finishing place and not by race, so its length stays at three however many races
    // there are.
    designdata::requireEntries(context, "raceRewards", raceRewards.size(), rewardPlaces, "the number of prize places");
}
