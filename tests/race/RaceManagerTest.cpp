// The race manager on a small scene: the racer table, spawning and the countdown, checkpoints and
// laps through real trigger volumes, ranking, the results with best times and unlocks, and buttons.
#include "tests/race/RaceFixture.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/ui/MiniMap.h"
#include "game/race/RaceMiniMap.h"

namespace {
using race::test::RaceFixture;

// Stands in for the driver's message receiver on an opponent's car.
class SpeedFactorProbe : public engine::Component {
public:
    // Starts at -1 so that a factor which did not arrive cannot pass for the 0.5 that the test
    // sends.
    float received = -1;
    void AdjustAIWaypointSpeedFactor(float factor) { received = factor; }
};
LANEWAY_COMPONENT(SpeedFactorProbe) {
    // The waypoint code does not know this type, so the factor can reach it only through the
    // operation name. The string has to match the one the sender uses.
    t.operation("AdjustAIWaypointSpeedFactor", &SpeedFactorProbe::AdjustAIWaypointSpeedFactor);
}

using RaceManagerTest = RaceFixture;

// No frame runs here, so all of this has to be ready once the component has been created. The
// count of 5 includes the player, who is racer 0.
TEST_F(RaceManagerTest, CreationBuildsTheRacerTableFromTheStoredChoices) {
    auto& m = race(5, 3);
    EXPECT_EQ(m.racerCount(), 5);
    EXPECT_EQ(m.DorRace, 3);
    EXPECT_EQ(m.TedadCar, 5);
    EXPECT_EQ(m.TotalWaypoints, 4);
    EXPECT_EQ(Vel_SceneManager::instance, &m);
    EXPECT_EQ(m.SenceManagerNewScr.get(), flow);
    EXPECT_TRUE(m.showWaypointMesh);  // the first race shows its markers
}

TEST_F(RaceManagerTest, SpawnsTheNamedCarsOnTheGridAfterAThirdOfASecond) {
    auto& m = race(5, 1);
    // 14 frames leave the spawn still pending; the next two, at 0.32 s, take it past the 0.3 s
    // mark.
    seconds(0.28f);
    EXPECT_FALSE(m.gameStarted);
    seconds(0.04f);
    ASSERT_TRUE(m.gameStarted);
    const char* names[] = {"Player", "Blaze", "Nova", "Rook", "Viper"};
    for (int r = 0; r < 5; ++r) {
        ASSERT_TRUE(m.racerInfo[r].racer) << r;
        EXPECT_EQ(car(r).name(), names[r]);
        EXPECT_EQ(m.racerInfo[r].racerName, names[r]);
        // The positions can be compared exactly because the cars have no gravity and are frozen
        // until the start.
        EXPECT_EQ(car(r).transform().position(), m.spawnPoints[r]->transform().position());
        EXPECT_TRUE(m.racerInfo[r].rbody);
        EXPECT_EQ(m.racerInfo[r].currentWaypoint.get(), m.Waypoints[0].get());
    }
    // All eight slots are switched off, including the three that five cars leave free.
    for (auto& slot : m.spawnPoints) EXPECT_FALSE(slot->activeSelf());
    // Five racers use leaderboard rows 0 to 4, so index 5 is the first hidden one.
    EXPECT_TRUE(m.managerReference.positionObject[4]->object().activeSelf());
    EXPECT_FALSE(m.managerReference.positionObject[5]->object().activeSelf());
}

TEST_F(RaceManagerTest, ClockCountsDownThenUpFromZeroAtTheStartSignal) {
    auto& m = race(3, 1);
    seconds(0.32f + 1.5f);  // the spawn is due in the frame after 0.3 s
    EXPECT_FALSE(m.startedRace);
    // The countdown lasts 4 s from the spawn. After 1.5 s of it, 2.5 s remain.
    EXPECT_EQ(m.managerReference.timerText->text, "00:02.500");
    EXPECT_FALSE(m.playedRaceTimerAudio);
    seconds(0.52f);  // the countdown sound starts two seconds before the start
    EXPECT_TRUE(m.playedRaceTimerAudio);
    EXPECT_TRUE(scene.find("Audio Clip - Race Timer"));
    // The cars stay fully frozen through the countdown; the start signal lifts the constraints
    // from each body.
    EXPECT_EQ(m.racerInfo[1].rbody->constraints, engine::MovementConstraints::all());
    seconds(1.98f + 0.06f);
    EXPECT_TRUE(m.startedRace);
    EXPECT_TRUE(m.countUp);
    EXPECT_FALSE(m.countDown);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(m.racerInfo[r].rbody->constraints, engine::MovementConstraints::none()) << r;
    // About 4.06 s have passed since the spawn, so a clock that restarts at zero can show at most
    // 0.06 s. That remainder is also why the check one second later allows 0.07 s.
    EXPECT_LE(m.gameTime, 0.06f);
    seconds(1.0f);
    EXPECT_NEAR(m.gameTime, 1.0f, 0.07f);
}

// driveThrough() takes numbers from 1, while nextWP is an index from 0: after waypoints 1 and 2 it
// is 2, which means waypoint 3 is due.
TEST_F(RaceManagerTest, WaypointsCountOnlyInOrder) {
    auto& m = race(2, 2);
    toTheStart();
    driveThrough(0, 1);
    driveThrough(0, 2);
    EXPECT_EQ(m.racerInfo[0].nextWP, 2);
    EXPECT_FLOAT_EQ(m.racerInfo[0].positionScore, 4);
    // Skipping waypoint 3: waypoint 4 counts for nothing, nor does waypoint 2 again.
    driveThrough(0, 4);
    driveThrough(0, 2);
    EXPECT_EQ(m.racerInfo[0].nextWP, 2);
    EXPECT_EQ(m.racerInfo[0].currentWaypoint.get(), m.Waypoints[2].get());
    driveThrough(0, 3);
    driveThrough(0, 4);
    EXPECT_EQ(m.racerInfo[0].nextWP, 0);
    EXPECT_EQ(m.racerInfo[0].lap, 2);
    // The numbers fit 2 points per counted waypoint and 100 per lap: two waypoints gave 4, and
    // four with the lap give 4 * 2 + 100 = 108. The passes out of order added nothing.
    EXPECT_FLOAT_EQ(m.racerInfo[0].positionScore, 108);
    EXPECT_EQ(m.managerReference.playerLapText->text, "2 / 2");
}

// The player's first grid slot lies inside the volume of waypoint 4, yet nextWP stays 0, because
// waypoint 1 is the one due.
TEST_F(RaceManagerTest, CollidersOfNoRacerAreIgnored) {
    auto& m = race(2, 1);
    toTheStart();
    auto& stranger = scene.createObject("Stranger");
    // The volume reaches 8 units from its centre, so a start 30 units away lies outside and the
    // later move counts as an entry.
    stranger.transform().setPosition(m.Waypoints[0]->transform().position() + engine::Vector3{0, 0, 30});
    stranger.addComponent<engine::BoxCollider>();
    stranger.addComponent<engine::Rigidbody>().useGravity = false;
    seconds(0.04f);
    stranger.transform().setPosition(m.Waypoints[0]->transform().position());
    seconds(0.04f);
    EXPECT_EQ(m.racerInfo[0].nextWP, 0);
    EXPECT_EQ(m.racerInfo[1].nextWP, 0);
}

TEST_F(RaceManagerTest, OpponentPassesHandTheWaypointSpeedFactorToTheCar) {
    auto& m = race(2, 1);
    toTheStart();
    // The car exists only after the spawn, so the probe can be added only after toTheStart().
    auto& probe = car(1).addComponent<SpeedFactorProbe>();
    m.Waypoints[0]->getComponent<Vel_Waypoint>()->AISpeedFactor = 0.5f;
    driveThrough(1, 1);
    EXPECT_EQ(m.racerInfo[1].nextWP, 1);
    EXPECT_FLOAT_EQ(probe.received, 0.5f);
}

// The finishing pass does not open another lap: lap stays 1 instead of going to 2.
TEST_F(RaceManagerTest, OneLapFinishesAtTheLastWaypointOfTheFirstLap) {
    auto& m = race(3, 1);
    toTheStart();
    driveLaps(0, 1);
    EXPECT_TRUE(m.racerInfo[0].finishedRace);
    EXPECT_EQ(m.racerInfo[0].lap, 1);
    EXPECT_TRUE(flow->IsGameOver);
    EXPECT_TRUE(flow->DialogFinishGame->activeSelf());
    EXPECT_EQ(m.managerReference.finalStanding->text, "Final Standing: 1");
}

TEST_F(RaceManagerTest, LastLapReadsThreeOfThree) {
    auto& m = race(2, 3);
    toTheStart();
    driveLaps(0, 2);
    // Two laps driven put the player on the third, which still has to be completed before the race
    // is finished.
    seconds(kFrame);
    EXPECT_EQ(m.managerReference.playerLapText->text, "3 / 3");
    EXPECT_FALSE(m.racerInfo[0].finishedRace);
}

// The dialog and the finish time depend on racer 0 alone, even when every opponent is already
// home. Racer 1 is parked before racer 2 drives so that the two cars do not meet in the same
// volumes.
TEST_F(RaceManagerTest, OpponentsFinishingFirstDoNotEndThePlayersRace) {
    auto& m = race(3, 1);
    toTheStart();
    driveLaps(1, 1);
    park(1);
    driveLaps(2, 1);
    EXPECT_TRUE(m.racerInfo[1].finishedRace);
    EXPECT_TRUE(m.racerInfo[2].finishedRace);
    EXPECT_FALSE(m.racerInfo[0].finishedRace);
    EXPECT_FALSE(flow->IsGameOver);
    EXPECT_EQ(m.managerReference.completeTime->text, "");
}

// A finished car drives on (its computer driver takes over) and keeps passing waypoints; its place is
// the one it finished in, as the finish dialog says, however far either car drives afterwards.
TEST_F(RaceManagerTest, FinishedRacersKeepTheirFinishingPlaces) {
    auto& m = race(3, 1);
    toTheStart();
    park(2);
    driveLaps(1, 1);
    park(1);
    driveLaps(0, 1);
    ASSERT_EQ(m.racerInfo[0].finalStanding, 2);
    // These laps take racer 0 through eight more waypoints than racer 1, so a ranking that went on
    // by progress would move it up to first.
    driveLaps(0, 2);
    park(0);
    EXPECT_EQ(m.racerInfo[0].position, 2);
    EXPECT_EQ(m.racerInfo[1].position, 1);
    EXPECT_EQ(m.racerInfo[2].position, 3);
    EXPECT_EQ(m.managerReference.playerPositionText->text, "2/3");
    EXPECT_EQ(flow->RotbePlayer, 2);
}

// With no waypoint passed, only the distance to waypoint 1 separates the cars: about 42.4 for
// racers 0 and 1, and 80 for racer 2. The places 2, 2, 3 are what you get by counting the racers
// at least as far ahead, oneself included.
TEST_F(RaceManagerTest, EqualScoresShareTheWorsePlace) {
    auto& m = race(3, 1);
    toTheStart();
    // Racers 0 and 1 side by side at one distance from waypoint 1; racer 2 further back.
    const auto target = m.Waypoints[0]->transform().position();
    // An offset of 30 to the side keeps both cars clear of the volume, which is 8 units to each
    // side, so that neither scores a pass.
    car(0).transform().setPosition(target + engine::Vector3{-30, 0, -30});
    car(1).transform().setPosition(target + engine::Vector3{30, 0, -30});
    car(2).transform().setPosition(target + engine::Vector3{0, 0, -80});
    seconds(2 * kFrame);
    EXPECT_EQ(m.racerInfo[0].position, 2);
    EXPECT_EQ(m.racerInfo[1].position, 2);
    EXPECT_EQ(m.racerInfo[2].position, 3);
    EXPECT_EQ(m.managerReference.playerPositionText->text, "2/3");
    EXPECT_EQ(flow->RotbePlayer, 2);
}

TEST_F(RaceManagerTest, NineOrMoreRacersKeepThePlayerOnTheLeaderboard) {
    auto opponents = Pax_Preferences::opponentVehicles();
    // The names have to be in the list before race(), since the racer table is built when the
    // manager is created. They have no car template.
    for (const char* extra : {"Extra 1", "Extra 2", "Extra 3"}) opponents->opponentNames.push_back(extra);
    engine::LogCapture quiet;
    auto& m = race(10, 1);
    toTheStart();
    ASSERT_EQ(m.racerCount(), 10);
    for (int r = 1; r < 10; ++r) m.racerInfo[r].positionScore = 50;  // the player trails everyone
    // The raised scores are turned into places by the next frames; with nine rivals at 50 the
    // player comes tenth.
    seconds(2 * kFrame);
    ASSERT_EQ(m.racerInfo[0].position, 10);
    const auto& rows = m.managerReference.positionObject;
    EXPECT_TRUE(rows[4]->object().activeSelf());
    EXPECT_FALSE(rows[5]->object().activeSelf());
    // Row index 9 belongs to place 10, the player's. It stays visible although rows after the
    // fifth are otherwise hidden, as index 5 shows.
    EXPECT_TRUE(rows[9]->object().activeSelf());
    // The player's row is moved up to -243.78, which is 64 above row index 7.
    EXPECT_FLOAT_EQ(rows[9]->position.y, -243.78f);
    EXPECT_FLOAT_EQ(rows[7]->position.y, -307.78f);
}

TEST_F(RaceManagerTest, FinishTimeIsShownAndStoredOnlyWhenBetter) {
    auto& m = race(2, 1);
    // Stored after race() and before the finish, so the comparison must read the best time when
    // the car crosses the line. The slower 83.456 s must leave 5 s in place.
    Pax_Preferences::SetBestRaceTime(0, 5.0f);
    toTheStart();
    for (int w = 1; w < kWaypoints; ++w) driveThrough(0, w);
    m.gameTime = 83.456f;  // the trigger reports before this frame's clock update
    driveThrough(0, kWaypoints);
    // 83.456 s is one minute and 23.456 s, with minutes and seconds padded to two digits.
    EXPECT_EQ(m.managerReference.completeTime->text, "Finish Time: 01:23.456");
    EXPECT_FLOAT_EQ(Pax_Preferences::GetBestRaceTime(0, 0), 5.0f);
}

// Here the clock is left alone, so the stored value has to equal the time the racer table recorded
// at the finish.
TEST_F(RaceManagerTest, FirstBestTimeIsStored) {
    auto& m = race(2, 1);
    toTheStart();
    driveLaps(0, 1);
    EXPECT_FLOAT_EQ(Pax_Preferences::GetBestRaceTime(0, 0), m.racerInfo[0].finishTime);
    EXPECT_LT(m.racerInfo[0].finishTime, 9999.99f);
}

// One finish and its expected outcome. raceNumber counts from 0, and marksComplete says whether
// this finish sets the status, apart from a status that was already there.
struct ResultCase {
    const char* name;
    int raceNumber;
    int place;
    bool alreadyComplete;
    const char* reward;
    bool marksComplete;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

class RaceResultTest : public RaceFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RaceResultTest, RewardTextUnlockAndCompletion) {
    const ResultCase& c = GetParam();
    auto& m = race(4, 1, c.raceNumber);
    auto data = Pax_Preferences::raceData();
    const std::string raceName = data->raceNames[c.raceNumber];
    // The earlier win is stored after the manager exists, so the status has to be looked up at the
    // finish.
    if (c.alreadyComplete) Pax_Preferences::SetRaceStatus(raceName, "COMPLETE");
    toTheStart();
    // Opponents ahead of the player decide the place.
    for (int r = 1; r < c.place; ++r) m.racerInfo[r].positionScore = 500;
    seconds(2 * kFrame);
    driveLaps(0, 1);
    ASSERT_EQ(m.racerInfo[0].finalStanding, c.place);
    EXPECT_EQ(m.managerReference.rewardText->text, c.reward);
    const bool podium = c.place <= 3;
    // With three races in the data, race 2 is the last: 2 + 1 is not below 3, so even a win there
    // offers no next level.
    const bool hasNext = c.raceNumber + 1 < static_cast<int>(data->raceNames.size());
    EXPECT_EQ(m.managerReference.nextLevelButton->activeSelf(), podium && hasNext);
    if (podium && hasNext) {
        // The stored race number moves on at the finish itself, before any button is pressed.
        EXPECT_EQ(Pax_Preferences::GetRaceNumber(), c.raceNumber + 1);
        EXPECT_EQ(Pax_Preferences::GetRaceLock(data->raceNames[c.raceNumber + 1]), "UNLOCKED");
    }
    EXPECT_EQ(Pax_Preferences::GetRaceStatus(raceName) == "COMPLETE", c.marksComplete || c.alreadyComplete);
}

// The two repeat wins differ only in the race: race 1 pays nothing the second time, race 0 pays
// the full $1500 again.
INSTANTIATE_TEST_SUITE_P(
    Places, RaceResultTest,
    ::testing::Values(ResultCase{"FirstPlaceCompletesTheRace", 1, 1, false, "Reward: $1500", true},
                      ResultCase{"SecondPlaceUnlocksButDoesNotComplete", 1, 2, false, "Reward: $800", false},
                      ResultCase{"ThirdPlace", 1, 3, false, "Reward: $400", false},
                      ResultCase{"FourthPlaceGetsNoRewardText", 1, 4, false, "", false},
                      ResultCase{"RepeatWinWithoutUnlimitedRewards", 1, 1, true, "Reward: $0", true},
                      ResultCase{"RepeatWinWithUnlimitedRewards", 0, 1, true, "Reward: $1500", true},
                      ResultCase{"LastRaceHasNoNextRace", 2, 1, false, "Reward: $1500", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaceManagerTest, PlayerMarkersFollowTheNextWaypoint) {
    auto& m = race(2, 1);
    toTheStart();
    auto marker = [&](int w) { return m.Waypoints[w - 1]->getComponent<engine::MeshRenderer>()->enabled(); };
    // Switched on by hand so that the pass through waypoint 1 has a marker to switch off.
    m.Waypoints[0]->getComponent<engine::MeshRenderer>()->setEnabled(true);
    driveThrough(0, 1);
    EXPECT_FALSE(marker(1));
    EXPECT_TRUE(marker(2));
    driveThrough(1, 2);  // an opponent moves no markers
    // This pass counts for the opponent, unlike the one at waypoint 2 before it, so both a counted
    // and an ignored pass are shown to leave the player's marker alone.
    driveThrough(1, 1);
    EXPECT_TRUE(marker(2));
}

TEST_F(RaceManagerTest, StoredRaceNumberBeyondTheFirstUsesTheStoredChoices) {
    auto& m = race(3, 2, 2);
    EXPECT_EQ(m.racerCount(), 3);
    toTheStart();
    // One lap of the two that were stored leaves the player on lap 2 and still racing.
    driveLaps(0, 1);
    EXPECT_EQ(m.racerInfo[0].lap, 2);
    EXPECT_FALSE(m.racerInfo[0].finishedRace);
}

TEST_F(RaceManagerTest, BrokenStoredChoicesAreClampedNotFatal) {
    // The capture has to exist before race(), because the message about the racer count comes
    // while the manager is being created.
    engine::LogCapture capture;
    // Zero racers become 1, race number 9 becomes the last index, 2, and zero laps become one,
    // since a single lap finishes the race below.
    auto& m = race(0, 0, 9);
    EXPECT_EQ(m.racerCount(), 1);
    EXPECT_EQ(m.raceNumber(), 2);
    toTheStart();
    driveLaps(0, 1);
    EXPECT_TRUE(m.racerInfo[0].finishedRace);
    EXPECT_TRUE(capture.contains("racer count"));
}

TEST_F(RaceManagerTest, ButtonsLoadScenesAndPause) {
    auto& m = race(2, 1, 0);
    toTheStart();
    m.PauseGame();
    EXPECT_EQ(engine.time().timeScale(), 0);
    // Time has to run again before the scene requests below, each of which is given one frame to
    // be carried out.
    m.ContineGame();
    EXPECT_EQ(engine.time().timeScale(), 1);
    m.LoadNextLevelButton();
    seconds(kFrame);
    m.LoadGarageButton();
    seconds(kFrame);
    m.RestartButton();
    seconds(kFrame);
    EXPECT_EQ(requestedScenes, (std::vector<std::string>{"1Canyon Ring", "StartGame", "Race Test"}));
}

// The target is the waypoint before nextWP, wrapping round: 0 leads to index 3, and after two
// passes 2 leads to index 1. No frame runs between reset and check, so the positions match
// exactly.
TEST_F(RaceManagerTest, ResetLostPlayerPutsTheCarOnItsLastWaypoint) {
    auto& m = race(2, 1);
    toTheStart();
    m.ResetLostPlayer(1);  // nothing passed yet: the last waypoint
    EXPECT_EQ(car(1).transform().position(), m.Waypoints[3]->transform().position());
    driveThrough(0, 1);
    driveThrough(0, 2);
    // Moves the car away without touching its progress, so the reset has a distance to undo.
    park(0);
    m.ResetLostPlayer(0);
    EXPECT_EQ(car(0).transform().position(), m.Waypoints[1]->transform().position());
}

}  // namespace

// The race HUD's minimap: the circuit framed once, one dot per racer with the player's first, and a
// dot that follows its car.
TEST_F(RaceManagerTest, TheMinimapShowsTheCircuitAndADotThatFollowsEachCar) {
    race(3, 1);
    auto& mapObject = scene.createObject("Mini Map");
    auto& map = mapObject.addComponent<engine::MiniMap>();
    auto& feeder = mapObject.addComponent<RaceMiniMap>();
    // The feeder is wired by hand before any frame runs, so it has its map, manager and circuit
    // when it first works.
    feeder.map = &map;
    feeder.sceneManager = manager;
    feeder.circuit = manager->object().getComponent<Vel_WaypointCircuit>();
    toTheStart();

    const engine::Rect rect{0, 0, 200, 200};
    // The circuit is a 100 m square: its middle lands in the middle of the map.
    const engine::Vector2 middle = map.mapPoint({50, 50}, rect, 1);
    EXPECT_NEAR(middle.x, 100, 1e-3f);
    EXPECT_NEAR(middle.y, 100, 1e-3f);
    // Stops here if a dot is missing, since the lines below index the list.
    ASSERT_EQ(map.dots().size(), 3u);
    EXPECT_EQ(map.dots()[0].color, feeder.playerColor);
    EXPECT_EQ(map.dots()[1].color, feeder.rivalColor);

    car(1).transform().setPosition({100, 0, 30});
    seconds(kFrame);
    // A dot's ground point takes x from the world's x and y from the world's z, so a car at (100,
    // 0, 30) appears at (100, 30).
    EXPECT_NEAR(map.dots()[1].ground.x, 100, 1e-3f);
    EXPECT_NEAR(map.dots()[1].ground.y, 30, 1e-3f);
}
