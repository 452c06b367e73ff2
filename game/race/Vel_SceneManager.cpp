/*
 * Takes a race from the stored choices to the result texts around one shared table, racerInfo, in
 * which entry 0 is the player and entry k is opponent k. onCreate sizes the table, StartGame
 * follows after a short delay and puts the cars on the grid, and from then on onUpdate moves the
 * clock, the ranking and the HUD in a fixed order. Progress comes in from Vel_Waypoint, which
 * calls ChangeTarget; that adds score, completes laps and in the end finishes the racer.
 * gameStarted is set once the grid is filled, startedRace once the cars are released.
 */
#include "game/race/Vel_SceneManager.h"

#include <algorithm>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/GhostLaps.h"
#include "game/race/LeaderboardRows.h"
#include "game/race/RaceClockText.h"
#include "game/race/RacePlaces.h"
#include "game/race/ReplayRecorder.h"
#include "game/race/SenceManagerNew.h"
#include "game/race/Vel_WaypointCircuit.h"
#include "game/race/Vel_Waypoint.h"
#include "game/vehicle/Vel_CarUserControl.h"
#include "game/persistence/OnScreenControls.h"

using engine::Ref;
using engine::SceneObject;

LANEWAY_COMPONENT(Vel_SceneManager) {
    t.field("canCalculatePosition", &Vel_SceneManager::canCalculatePosition);
    t.field("racerInfo", &Vel_SceneManager::racerInfo);
    t.field("spawnPoints", &Vel_SceneManager::spawnPoints);
    t.field("managerReference", &Vel_SceneManager::managerReference);
    t.field("configureMode", &Vel_SceneManager::configureMode);
    t.field("TotalWaypoints", &Vel_SceneManager::TotalWaypoints);
    t.field("gameTime", &Vel_SceneManager::gameTime);
    t.field("timeString", &Vel_SceneManager::timeString);
    t.field("gameStarted", &Vel_SceneManager::gameStarted);
    t.field("startedRace", &Vel_SceneManager::startedRace);
    t.field("countUp", &Vel_SceneManager::countUp);
    t.field("countDown", &Vel_SceneManager::countDown);
    t.field("playedRaceTimerAudio", &Vel_SceneManager::playedRaceTimerAudio);
    t.field("showWaypointMesh", &Vel_SceneManager::showWaypointMesh);
    t.field("onRaceFinished", &Vel_SceneManager::onRaceFinished);
    t.field("DorRace", &Vel_SceneManager::DorRace);
    t.field("TedadCar", &Vel_SceneManager::TedadCar);
    t.field("computerDrivesPlayer", &Vel_SceneManager::computerDrivesPlayer);
    t.operation("LoadNextLevelButton", &Vel_SceneManager::LoadNextLevelButton);
    t.operation("LoadGarageButton", &Vel_SceneManager::LoadGarageButton);
    t.operation("RestartButton", &Vel_SceneManager::RestartButton);
    t.operation("PauseGame", &Vel_SceneManager::PauseGame);
    t.operation("ContineGame", &Vel_SceneManager::ContineGame);
    t.operation("ResetLostPlayer", &Vel_SceneManager::ResetLostPlayer);
    t.operation("LetComputerDrivePlayer", &Vel_SceneManager::LetComputerDrivePlayer);
    t.operation("CalculateWaypoints", &Vel_SceneManager::CalculateWaypoints);
    t.operation("CleanUpWaypoints", &Vel_SceneManager::CleanUpWaypoints);
    t.operation("StartGame", &Vel_SceneManager::StartGame);
}

Vel_SceneManager* Vel_SceneManager::instance = nullptr;

namespace {
constexpr float kStartDelay = 0.3f;
constexpr float kRaceTimerSoundAt = 2.0f;
// Progress points: 2 for a waypoint and 100 more for a lap that leads into another. With 12
// waypoints, a car on lap 2 that has passed 3 of them holds 12 * 2 + 100 + 3 * 2 = 130.
constexpr float kPositionPoints = 2;
constexpr float kLapPoints = 100;
// Negative, so of two cars with equal points the one nearer its target ranks higher. A distance of
// 500 costs 0.005; it would take 200000 to cancel one waypoint's 2 points.
constexpr float kDistanceWeight = -0.00001f;
constexpr float kFinishOrderWeight = -0.01f;  // eight places stay well inside one waypoint's points
constexpr float kNoBestTime = 9999.99f;
const char* const kRaceTimerTemplate = "Audio Clip - Race Timer";

engine::PreferenceStore& store() { return engine::preferences(); }

void setActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setText(const Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The race number indexes tables that the race manager fills itself; keep it inside the race list.
int clampedRaceNumber(int stored, const RaceData& data) {
    // With 5 races the last index is 4, so a stored 7 becomes 4 and a stored -1 becomes 0. The max
    // matters at 0 races: std::clamp is undefined when its upper bound lies below its lower one.
    const int last = std::max(0, data.numberOfRaces - 1);
    if (stored >= 0 && stored <= last) return stored;
    engine::log::warning("stored race number " + std::to_string(stored) + " is not a race; running race " +
                         std::to_string(std::clamp(stored, 0, last)));
    return std::clamp(stored, 0, last);
}

}  // namespace

// The order matters: readRaceChoices needs the loaded data and rosters, racerInfo needs the racer
// count written there, and showStartingOrder fills that table. Without the data the component is
// disabled before it registers itself as instance.
void Vel_SceneManager::onCreate() {
    raceData_ = Pax_Preferences::raceData();
    playable_ = Pax_Preferences::playableVehicles();
    opponents_ = Pax_Preferences::opponentVehicles();
    if (!raceData_ || !playable_ || !opponents_) {
        engine::log::error("the race manager needs the race data and both car rosters; no race runs");
        setEnabled(false);
        return;
    }
    TotalWaypoints = object().childCount();
    SenceManagerNewScr = scene().findComponent<SenceManagerNew>();
    // Child order is route order: Waypoints[0] is the first target, and Vel_Waypoint numbers
    // itself by the same sibling order plus one.
    Waypoints.clear();
    for (SceneObject* child : object().children()) Waypoints.emplace_back(child);
    readRaceChoices();
    instance = this;
    const int racers = raceData_->numberOfRacers[raceData_->raceNumber];
    // The count is at least 1, so the player's entry 0 exists from here on. toSort and toSort2
    // hold one slot per racer in the same order.
    racerInfo.assign(racers, RacerInfo{});
    toSort.assign(racers, 0);
    toSort2.assign(racers, 0.0f);
    showWaypointMesh = raceData_->showWaypoints[raceData_->raceNumber];
    showStartingOrder();
    addGhostLaps(object());
    addReplayRecorder(object());
}

// From the first frame the HUD shows the race to come: the racers in grid order and the player's
// place among them (not an empty board and "1/1" until the cars are placed).
void Vel_SceneManager::showStartingOrder() {
    racerInfo[0].racerName = playable_->playerName;
    for (int k = 1; k < racerCount(); ++k) racerInfo[k].racerName = opponents_->opponentNames[k - 1];
    for (int i = 0; i < racerCount(); ++i) racerInfo[i].position = i + 1;
    showLeaderboardRows();
    const auto& rows = managerReference.positionText;
    for (int i = 0; i < racerCount() && i < static_cast<int>(rows.size()); ++i)
        setText(rows[i], "   " + racerInfo[i].racerName);
    setText(managerReference.playerPositionText, "1/" + std::to_string(racerCount()));
}

void Vel_SceneManager::readRaceChoices() {
    DorRace = store().getInt("TedadDor");
    TedadCar = store().getInt("TedadCar");
    raceData_->raceNumber = clampedRaceNumber(Pax_Preferences::GetRaceNumber(), *raceData_);
    // Every race reads the stored choices, whichever race number is stored.
    const std::size_t races = static_cast<std::size_t>(std::max(1, raceData_->numberOfRaces));
    raceData_->numberOfRacers.assign(races, checkedRacerCount(TedadCar));
    raceData_->raceLaps.assign(races, std::max(1, DorRace));
}

// The limit is the player plus one opponent per name: with 7 names, 12 becomes 8, and 0 becomes 1,
// the player alone. showStartingOrder and spawnOpponent index opponentNames without a check of
// their own and depend on this limit.
int Vel_SceneManager::checkedRacerCount(int wanted) const {
    const int most = static_cast<int>(opponents_->opponentNames.size()) + 1;
    const int count = std::clamp(wanted, 1, most);
    if (count != wanted)
        engine::log::warning("\"TedadCar\" " + std::to_string(wanted) + " is not a racer count; racing with " +
                             std::to_string(count));
    return count;
}

void Vel_SceneManager::onStart() {
    schedule("StartGame", kStartDelay);
    // PauseGame sets the engine's time scale to 0 and the load buttons do not set it back, so a
    // scene entered from a pause gets its running clock here.
    engine().time().setTimeScale(1);
}

void Vel_SceneManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

int Vel_SceneManager::raceNumber() const { return raceData_ ? raceData_->raceNumber : 0; }

SenceManagerNew* Vel_SceneManager::raceFlow() {
    if (!SenceManagerNewScr) SenceManagerNewScr = scene().findComponent<SenceManagerNew>();
    return SenceManagerNewScr.get();
}

// Reads the stored settings into raceData_ before SpawnVehicles, which needs vehicleNumber for the
// player's car and the names for the cars. Until gameStarted is set onUpdate returns at once;
// otherwise StartRace would see a clock still at 0 and begin the race.
void Vel_SceneManager::StartGame() {
    showLeaderboardRows();
    for (int i = 0; i < racerCount(); ++i) racerInfo[i].position = i + 1;
    racerInfo[0].racerName = playable_->playerName;
    const int race = raceNumber();
    raceData_->raceLaps[race] = Pax_Preferences::GetRaceLaps(race, raceData_->raceLaps[race]);
    raceData_->vehicleNumber = Pax_Preferences::GetVehicleNumber();
    raceData_->currency = Pax_Preferences::GetCurrency();
    raceData_->raceRewards.resize(RaceData::rewardPlaces);
    for (int place = 1; place <= RaceData::rewardPlaces; ++place)
        raceData_->raceRewards[place - 1] = Pax_Preferences::GetRaceReward(place, raceData_->raceRewards[place - 1]);
    raceData_->bestRaceTime = Pax_Preferences::GetBestRaceTime(race, kNoBestTime);
    raceData_->bestLapTime = Pax_Preferences::GetBestLapTime(race, kNoBestTime);
    SpawnVehicles();
    gameStarted = true;
    canCalculatePosition = true;
}

void Vel_SceneManager::showLeaderboardRows() {
    const auto& rows = managerReference.positionText;
    for (int i = 0; i < racerCount() && i < static_cast<int>(rows.size()); ++i)
        if (rows[i]) rows[i]->object().setActive(true);
}

void Vel_SceneManager::SpawnVehicles() {
    setActive(managerReference.managerCamera, false);
    // One clock serves both phases: it begins at the ready time and runs down, then StartRace sets
    // it to 0 and it runs up.
    gameTime = raceData_->readyTime[raceNumber()];
    countDown = true;
    if (!spawnPoints.empty()) setActive(spawnPoints[0], false);
    if (auto input = Pax_Preferences::inputData(); input && onscreen::controlsOn())
        if (auto controls = input->mobileController.get()) controls->instantiate(scene(), {}, {});
    spawnPlayer();
    for (auto& row : managerReference.positionObject)
        if (row) row->object().setActive(false);
    for (int i = 0; i < racerCount() && i < static_cast<int>(managerReference.positionObject.size()); ++i)
        if (managerReference.positionObject[i]) managerReference.positionObject[i]->object().setActive(true);
    for (int k = 1; k < racerCount(); ++k) spawnOpponent(k);
    for (auto& slot : spawnPoints) setActive(slot, false);
}

// Returns null, after logging, when the template or the grid slot is missing; the racer keeps its
// table entry, so later code has to test the car pointers. The object name serves as a key:
// Vel_Waypoint finds the racer by comparing it with the roster names.
SceneObject* Vel_SceneManager::spawnCar(const std::string& templateName, int slot, const std::string& carName) {
    auto carTemplate = engine::resources().find<engine::ObjectTemplate>(templateName);
    if (!carTemplate || slot >= static_cast<int>(spawnPoints.size()) || !spawnPoints[slot]) {
        engine::log::error("racer \"" + carName + "\" has no car: template \"" + templateName + "\" or grid slot " +
                           std::to_string(slot) + " is missing");
        return nullptr;
    }
    const engine::Transform& at = spawnPoints[slot]->transform();
    SceneObject& car = carTemplate->instantiate(scene(), at.position(), at.rotation());
    car.setName(carName);
    return &car;
}

void Vel_SceneManager::spawnPlayer() {
    RacerInfo& player = racerInfo[0];
    SceneObject* car = spawnCar(playerCarTemplate(), 0, player.racerName);
    player.racer = car;
    player.lap = 1;
    player.currentWaypoint = Waypoints.empty() ? Ref<SceneObject>() : Waypoints[0];
    // Markers start hidden; the player's first target shows once the cars are on the grid.
    if (showWaypointMesh) setWaypointMarker(player.currentWaypoint, true);
    if (!car) return;
    playerController = car->getComponent<Vel_CarUserControl>();
    // The player's input stays off until the start signal, like the opponents' drivers.
    if (playerController) playerController->setEnabled(false);
    player.aIHelper_Default = car->getComponent<Vel_AIHelper>();
    player.rbody = car->getComponent<engine::Rigidbody>();
}

// A vehicle number outside the roster moves to the nearest car: 9 among 6 cars gives index 5.
// numberOfCars and the vehicles list are separate values, hence the second check; a list that is
// too short gives an empty name.
std::string Vel_SceneManager::playerCarTemplate() const {
    const int vehicle = std::clamp(raceData_->vehicleNumber, 0, std::max(0, playable_->numberOfCars - 1));
    return vehicle < static_cast<int>(playable_->vehicles.size()) ? playable_->vehicles[vehicle].name() : "";
}

// Racer k uses grid slot k but roster index k - 1, because entry 0 of racerInfo is the player:
// racer 3 takes slot 3, opponentNames[2] and vehicles[2]. k must be at least 1.
void Vel_SceneManager::spawnOpponent(int k) {
    if (k < static_cast<int>(spawnPoints.size())) setActive(spawnPoints[k], false);
    RacerInfo& racer = racerInfo[k];
    racer.racerName = opponents_->opponentNames[k - 1];
    const std::string name = k - 1 < static_cast<int>(opponents_->vehicles.size()) ? opponents_->vehicles[k - 1].name() : "";
    SceneObject* car = spawnCar(name, k, racer.racerName);
    racer.racer = car;
    racer.lap = 1;
    racer.positionScore = 0;
    racer.currentWaypoint = Waypoints.empty() ? Ref<SceneObject>() : Waypoints[0];
    if (!car) return;
    racer.aIHelper_Default = car->getComponent<Vel_AIHelper>();
    if (racer.aIHelper_Default) racer.aIHelper_Default->opponentNumber = k;
    racer.rbody = car->getComponent<engine::Rigidbody>();
}

// StartRace is tested before GameTime moves the clock, so the cars are released one frame after
// the countdown reaches zero. The ranking comes before UIPositionDisplay, which reads the new
// places.
void Vel_SceneManager::onUpdate() {
    if (!gameStarted) return;
    if (!startedRace) StartRace();
    GameTime();
    GenTimeSpanFromSeconds(gameTime);
    if (canCalculatePosition) CalculateRacerPositions();
    UIPositionDisplay();
}

void Vel_SceneManager::StartRace() {
    if (gameTime > 0) return;
    startedRace = true;
    countUp = true;
    countDown = false;
    gameTime = 0;
    if (racerInfo[0].rbody) racerInfo[0].rbody->removeConstraints();
    for (int k = 1; k < racerCount(); ++k) {
        if (racerInfo[k].aIHelper_Default) racerInfo[k].aIHelper_Default->setEnabled(true);
        if (racerInfo[k].rbody) racerInfo[k].rbody->removeConstraints();
    }
    releasePlayer();
}

// Exactly one driver moves the player's car: the player's input, or the computer driver on request.
void Vel_SceneManager::releasePlayer() {
    if (playerController) playerController->setEnabled(!computerDrivesPlayer);
    if (computerDrivesPlayer && racerInfo[0].aIHelper_Default) racerInfo[0].aIHelper_Default->setEnabled(true);
}

void Vel_SceneManager::LetComputerDrivePlayer() {
    computerDrivesPlayer = true;
    // During the countdown the flag alone is enough: StartRace calls releasePlayer, and enabling
    // the driver now would let it run before the signal.
    if (startedRace) releasePlayer();
}

void Vel_SceneManager::GameTime() {
    if (countUp) gameTime += time().deltaTime();
    if (!countDown) return;
    gameTime -= time().deltaTime();
    // The sound starts once, when 2 seconds or less are left: a ready time of 5 gives 3 seconds
    // without it. The flag is set before the template lookup, so a missing template is logged once
    // and not on each frame.
    if (gameTime > kRaceTimerSoundAt || playedRaceTimerAudio) return;
    playedRaceTimerAudio = true;
    if (auto sound = engine::resources().find<engine::ObjectTemplate>(kRaceTimerTemplate))
        sound->instantiate(scene()).setName(kRaceTimerTemplate);
    else
        engine::log::error(std::string("the countdown sound template \"") + kRaceTimerTemplate + "\" is missing");
}

// The HUD's clock never reads below zero (the countdown's last frame overshoots) and stops at the
// player's finish time, as the finish dialog shows it. A race that nothing draws keeps no clock text.
void Vel_SceneManager::GenTimeSpanFromSeconds(float seconds) {
    if (engine().nothingDraws()) return;
    const RacerInfo& player = racerInfo[0];
    timeString = raceClockText(player.finishedRace ? player.finishTime : std::max(0.0f, seconds));
    setText(managerReference.timerText, timeString);
}

// A racer's score is its waypoint and lap points plus a small tie-break, and the places come from
// the scores. Rows are written before the new ranking, so a name changes rows one frame after its
// place changes.
void Vel_SceneManager::CalculateRacerPositions() {
    canCalculatePosition = false;
    const auto& rows = managerReference.positionText;
    const bool shown = !engine().nothingDraws();
    for (RacerInfo& racer : racerInfo) {
        if (racer.racer && racer.currentWaypoint)
            racer.checkpointDistance =
                engine::distance(racer.racer->transform().position(), racer.currentWaypoint->transform().position());
        racer.distanceScore = kDistanceWeight * racer.checkpointDistance;
        // Finished cars all have the full score; the order they finished in ranks them among themselves.
        const float tieBreak = racer.finishedRace ? kFinishOrderWeight * racer.finalStanding : racer.distanceScore;
        // With equal points the winner's total lies 0.01 below them and the runner-up's 0.02
        // below, so the finishing order holds however far either car drives on.
        racer.totalScore = racer.positionScore + tieBreak;
        const int row = racer.position - 1;
        if (shown && row >= 0 && row < static_cast<int>(rows.size())) setText(rows[row], "   " + racer.racerName);
    }
    for (int j = 0; j < racerCount(); ++j) toSort2[j] = racerInfo[j].totalScore;
    // The result is indexed by racer: toSort[j] is the place of racer j, counted from 1, and not
    // the racer in place j.
    toSort = placesByScore(toSort2);
    for (int j = 0; j < racerCount(); ++j) racerInfo[j].position = toSort[j];
    canCalculatePosition = true;
}

void Vel_SceneManager::UIPositionDisplay() {
    const RacerInfo& player = racerInfo[0];
    if (SenceManagerNew* flow = raceFlow()) flow->RotbePlayer = player.position;
    if (!engine().nothingDraws()) {
        setText(managerReference.playerPositionText, std::to_string(player.position) + "/" + std::to_string(racerCount()));
        setText(managerReference.playerLapText,
                std::to_string(player.lap) + " / " + std::to_string(raceData_->raceLaps[raceNumber()]));
    }
    applyLeaderboardRows();
}

void Vel_SceneManager::applyLeaderboardRows() {
    const auto rows = leaderboardRows(racerCount(), racerInfo[0].position);
    const auto& objects = managerReference.positionObject;
    for (std::size_t i = 0; i < rows.size() && i < objects.size(); ++i) {
        // Keep leaves a row alone. The other changes show or hide it, and move it only when the
        // row carries a height.
        if (!objects[i] || rows[i].change == LeaderboardRow::Change::Keep) continue;
        objects[i]->object().setActive(rows[i].change == LeaderboardRow::Change::Show);
        // Rows hang from the bottom edge of the leaderboard: a slot height is a distance up from it.
        if (rows[i].height) objects[i]->position.y = -*rows[i].height;
    }
}

void Vel_SceneManager::setWaypointMarker(const Ref<SceneObject>& waypoint, bool shown) {
    if (!waypoint) return;
    if (auto* marker = waypoint->getComponent<engine::MeshRenderer>()) marker->setEnabled(shown);
}

// nextWP is the 0-based index of the racer's target and waypointNumber counts from 1, so they
// match when the target itself is reached. With nextWP 3 only waypoint 4 counts; one taken out of
// turn, or touched again by another collider of the car, changes nothing.
void Vel_SceneManager::ChangeTarget(int racerNumber, int waypointNumber) {
    if (racerNumber < 0 || racerNumber >= racerCount()) return;
    RacerInfo& racer = racerInfo[racerNumber];
    if (waypointNumber != racer.nextWP + 1) return;
    if (racer.aIHelper_Default) racer.aIHelper_Default->ResetTimer();
    if (racer.nextWP >= TotalWaypoints) return;
    racer.nextWP += 1;
    // A finished car drives on (its driver still follows the waypoints); its place is settled.
    if (!racer.finishedRace) racer.positionScore += kPositionPoints;
    const bool marksForPlayer = racerNumber == 0 && showWaypointMesh;
    // The old marker has to be hidden before currentWaypoint is replaced, as nothing else
    // remembers which one was showing.
    if (marksForPlayer) setWaypointMarker(racer.currentWaypoint, false);
    if (racer.nextWP == TotalWaypoints) completeLap(racer, racerNumber);
    else racer.currentWaypoint = Waypoints[racer.nextWP];
    if (marksForPlayer) setWaypointMarker(racer.currentWaypoint, true);
}

// Laps count from 1: with 3 laps, the calls on laps 1 and 2 lead into another lap and the one on
// lap 3 finishes the racer. lap then stays at 3, so the HUD does not go past "3 / 3".
void Vel_SceneManager::completeLap(RacerInfo& racer, int racerNumber) {
    racer.nextWP = 0;
    if (racer.lap < raceData_->raceLaps[raceNumber()]) {
        racer.currentWaypoint = Waypoints[0];
        racer.lap += 1;
        racer.positionScore += kLapPoints;
        return;
    }
    // A finished car still circles and comes back here after each round; this return keeps its
    // standing and stops FinishedRace from running twice.
    if (racer.finishedRace) return;
    racer.finishedRace = true;
    // The place comes from the latest CalculateRacerPositions, and from now on it replaces the
    // distance in the ranking.
    racer.finalStanding = racer.position;
    if (racerNumber == 0) FinishedRace();
}

// The car drives on by itself after the finish: its computer driver is enabled and the player's
// input disabled.
void Vel_SceneManager::FinishedRace() {
    setActive(managerReference.miniMapBorder, false);
    setActive(managerReference.miniMap, false);
    RacerInfo& player = racerInfo[0];
    if (player.aIHelper_Default) player.aIHelper_Default->setEnabled(true);
    if (playerController) playerController->setEnabled(false);
    setText(managerReference.finalStanding, "Final Standing: " + std::to_string(player.finalStanding));
    // gameTime runs on for the racers still out, so the time is copied here and the HUD clock
    // reads the copy.
    player.finishTime = gameTime;
    timeString = raceClockText(player.finishTime);
    setText(managerReference.completeTime, "Finish Time: " + timeString);
    if (player.finishTime < raceData_->bestRaceTime) Pax_Preferences::SetBestRaceTime(raceNumber(), player.finishTime);
    if (player.finalStanding >= 1 && player.finalStanding <= RaceData::rewardPlaces) showRewardAndUnlock(player.finalStanding);
    // Runs last, so listeners find the finish time and the result texts already set.
    engine::invokeAll(onRaceFinished, "race finished");
}

void Vel_SceneManager::showRewardAndUnlock(int place) {
    const int race = raceNumber();
    const std::string& raceName = raceData_->raceNames[race];
    // Read before the status is written at the end: a first win would otherwise count as completed
    // and show $0. A completed race shows its reward again only with unlimitedRewards.
    const bool completed = Pax_Preferences::GetRaceStatus(raceName) == "COMPLETE";
    const bool unlimited = raceData_->unlimitedRewards[race];
    setText(managerReference.rewardText,
            "Reward: $" + std::to_string(completed && !unlimited ? 0 : raceData_->raceRewards[place - 1]));
    const bool hasNextRace = race + 1 < static_cast<int>(raceData_->raceNames.size());
    if (raceData_->autoUnlockNextRace == Switch::On && hasNextRace) {
        Pax_Preferences::SetRaceNumber(race + 1);
        setActive(managerReference.nextLevelButton, true);
        Pax_Preferences::SetRaceLock(raceData_->raceNames[race + 1], "UNLOCKED");
    } else {
        setActive(managerReference.nextLevelButton, false);
    }
    if (place == 1) Pax_Preferences::SetRaceStatus(raceName, "COMPLETE");
}

void Vel_SceneManager::LoadNextLevelButton() {
    const int next = raceNumber() + 1;
    if (next >= static_cast<int>(raceData_->raceNames.size())) return;
    // A scene's name is the race index followed by the race name: index 2 with the name "Harbor"
    // loads "2Harbor".
    engine().loadScene(std::to_string(next) + raceData_->raceNames[next]);
}

void Vel_SceneManager::LoadGarageButton() { engine().loadScene("StartGame"); }
void Vel_SceneManager::RestartButton() { engine().loadScene(scene().name()); }
void Vel_SceneManager::PauseGame() { engine().time().setTimeScale(0); }
void Vel_SceneManager::ContineGame() { engine().time().setTimeScale(1); }

void Vel_SceneManager::ResetLostPlayer(int playerNumber) {
    if (playerNumber < 0 || playerNumber >= racerCount() || Waypoints.empty()) return;
    const RacerInfo& racer = racerInfo[playerNumber];
    // nextWP - 1 is the waypoint passed last. At nextWP 0 the index wraps to the end of the list:
    // with 12 waypoints, 0 gives index 11 and 4 gives index 3.
    const int index = racer.nextWP - 1 < 0 ? static_cast<int>(Waypoints.size()) - 1 : racer.nextWP - 1;
    if (racer.racer && Waypoints[index]) racer.racer->transform().setPosition(Waypoints[index]->transform().position());
}

// Authoring step: matches the children "Waypoint 1" up to TotalWaypoints with the list slots and
// creates those that are missing. Children are looked up by name first, so a second run reuses
// them. In play, onCreate replaces TotalWaypoints with the number of children.
void Vel_SceneManager::CalculateWaypoints() {
    if (configureMode != Switch::On) return;
    Waypoints.resize(TotalWaypoints);
    waypointScripts.resize(TotalWaypoints);
    auto waypointTemplate = engine::resources().find<engine::ObjectTemplate>("Waypoint");
    for (int k = 1; k <= TotalWaypoints; ++k) {
        const std::string name = "Waypoint " + std::to_string(k);
        SceneObject* waypoint = object().findChild(name);
        if (!waypoint && waypointTemplate) {
            waypoint = &waypointTemplate->instantiate(scene(), &object());
            waypoint->setName(name);
            engine::log::info("Waypoint Controller created a new Waypoint: " + name);
        }
        if (!waypoint) continue;
        Waypoints[k - 1] = waypoint;
        waypointScripts[k - 1] = waypoint->getComponent<Vel_Waypoint>();
        if (waypointScripts[k - 1]) waypointScripts[k - 1]->waypointNumber = k;
    }
    CleanUpWaypoints();
    if (auto* circuit = object().getComponent<Vel_WaypointCircuit>()) circuit->AssignWaypoints();
}

// Waypoints has to hold the wanted number of slots first, as CalculateWaypoints arranges: with 10
// slots, children numbered 11 and up are destroyed. Children without a Vel_Waypoint are kept.
void Vel_SceneManager::CleanUpWaypoints() {
    if (configureMode != Switch::On || object().childCount() <= static_cast<int>(Waypoints.size())) return;
    for (SceneObject* child : object().children()) {
        auto* waypoint = child->getComponent<Vel_Waypoint>();
        if (waypoint && waypoint->waypointNumber > static_cast<int>(Waypoints.size())) scene().destroy(*child);
    }
}
