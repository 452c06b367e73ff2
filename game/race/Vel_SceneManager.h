#pragma once
// Runs one race: builds the racer table from the stored choices, spawns the cars on the grid,
// counts the start down on the race clock, releases the cars, counts waypoints and laps, ranks the
// cars every frame, keeps the head-up display current and shows the player's results.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventEntry.h"
#include "game/persistence/RaceData.h"
#include "game/race/ManagerReference.h"
#include "game/race/RacerInfo.h"

class SenceManagerNew;
class Vel_CarUserControl;
class Vel_Waypoint;
struct PlayableVehicles;
struct OpponentVehicles;

class Vel_SceneManager : public engine::Component {
public:
    bool canCalculatePosition = false;
    std::vector<RacerInfo> racerInfo;
    std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
    ManagerReference managerReference;
    Switch configureMode = Switch::Off;
    int TotalWaypoints = 0;
    std::vector<engine::Ref<engine::SceneObject>> Waypoints;
    std::vector<engine::Ref<Vel_Waypoint>> waypointScripts;  // authoring only
    engine::Ref<Vel_CarUserControl> playerController;
    float gameTime = 0;
    std::string timeString;
    bool gameStarted = false;
    bool startedRace = false;
    bool countUp = false;
    bool countDown = true;
    bool playedRaceTimerAudio = false;
    std::vector<int> toSort;
    std::vector<float> toSort2;
    bool showWaypointMesh = false;
    std::vector<engine::EventEntry> onRaceFinished;
    static Vel_SceneManager* instance;
    int DorRace = 0;
    int TedadCar = 0;
    engine::Ref<SenceManagerNew> SenceManagerNewScr;
    // Unattended runs (demonstrations, soak tests): the player's car races with its own computer driver.
    bool computerDrivesPlayer = false;

    // A racer drove through waypoint number waypointNumber (1-based).
    void ChangeTarget(int racerNumber, int waypointNumber);
    void LoadNextLevelButton();
    void LoadGarageButton();
    void RestartButton();
    void PauseGame();
    void ContineGame();
    void ResetLostPlayer(int playerNumber);
    // Hands the player's car to its computer driver, from the start signal or at once if already racing.
    void LetComputerDrivePlayer();
    void CalculateWaypoints();
    void CleanUpWaypoints();

    void StartGame();
    void SpawnVehicles();
    void StartRace();
    void GameTime();
    void GenTimeSpanFromSeconds(float seconds);
    void CalculateRacerPositions();
    void UIPositionDisplay();
    void FinishedRace();

    int raceNumber() const;
    // The template of the player's chosen car.
    std::string playerCarTemplate() const;
    int racerCount() const { return static_cast<int>(racerInfo.size()); }
    // The race-flow component of the scene, looked up again while missing.
    SenceManagerNew* raceFlow();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void readRaceChoices();
    int checkedRacerCount(int wanted) const;
    void showStartingOrder();
    void showLeaderboardRows();
    void spawnPlayer();
    void spawnOpponent(int k);
    engine::SceneObject* spawnCar(const std::string& templateName, int slot, const std::string& carName);
    void applyLeaderboardRows();
    void showRewardAndUnlock(int place);
    void setWaypointMarker(const engine::Ref<engine::SceneObject>& waypoint, bool shown);
    void completeLap(RacerInfo& racer, int racerNumber);
    void releasePlayer();

    std::shared_ptr<RaceData> raceData_;
    std::shared_ptr<PlayableVehicles> playable_;
    std::shared_ptr<OpponentVehicles> opponents_;
};
