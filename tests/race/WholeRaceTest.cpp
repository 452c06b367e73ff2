// Whole races on the real tracks with the real cars, headless at fixed frames. The player's car is
// handed to its own computer driver, so every car races the full distance; the log of the race
// shows whether the cars raced each other properly and whether the finish paid and stored right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../prefs/ScratchDirectory.h"
#include "engine/audio/CachedClips.h"
#include "engine/audio/SceneAudio.h"
#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"
#include "engine/ui/UiSystem.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/GhostCar.h"
#include "game/race/GhostLapRecorder.h"
#include "game/race/GhostLapStore.h"
#include "game/race/RacePrize.h"
#include "game/race/SenceManagerNew.h"
#include "game/race/Vel_AIHelper.h"
#include "game/race/Vel_SceneManager.h"
#include "game/vehicle/Vel_CarUserControl.h"
#include "tests/prefs/ScratchDirectory.h"

namespace {
using engine::Vector3;

constexpr float kFrame = 0.02f;
constexpr int kCars = 5;
#ifdef LANEWAY_SANITIZED
constexpr int kLaps = 1;  // the sanitizers slow the car model down far too much for three laps
#else
constexpr int kLaps = 3;
#endif
constexpr int kDifficulty = 2;
constexpr float kSecondsPerLapAtMost = 240;
constexpr float kTeleportMetres = 8;     // in one frame: far beyond any car's speed
constexpr float kMovingSpeed = 3;        // below it a car's heading says nothing
constexpr float kWrongWayCosine = -0.5f;  // heading more than 120 degrees off the course
constexpr float kSettledAfter = 10;      // the grid order is not an overtake

struct RacerLog {
    std::vector<float> lapEnds;
    int placedBack = 0;
    float wrongWay = 0;
    float longestWrongWay = 0;
    Vector3 last;
    int lap = 1;
};

class WholeRaceTest : public ::testing::TestWithParam<const char*> {
protected:
    WholeRaceTest() {
        static engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
        catalog.install(engine);
        engine::installPreferences(nullptr);
        auto& store = engine::preferences();
        store.setInt("TedadCar", kCars);
        store.setInt("TedadDor", kLaps);
        store.setInt("SateGame", kDifficulty);
        Pax_Preferences::SetRaceNumber(0);
    }
    ~WholeRaceTest() override { engine::installPreferences(nullptr); }

    // Loads the track, hands the player's car to the computer and runs until every car is home.
    void runRace() {
        ASSERT_TRUE(engine.loadSceneNow(GetParam()));
        engine.runFrame(kFrame);
        manager = engine.scene().findComponent<Vel_SceneManager>();
        flow = engine.scene().findComponent<SenceManagerNew>();
        ASSERT_TRUE(manager && flow);
        manager->LetComputerDrivePlayer();
        coinsBefore = Pax_Preferences::GetCurrency();
        logs.assign(manager->racerCount(), RacerLog{});
        const int frames = static_cast<int>(kLaps * kSecondsPerLapAtMost / kFrame);
        for (int frame = 0; frame < frames && !everyCarFinished(); ++frame) {
            engine.runFrame(kFrame);
            record();
        }
    }

    bool everyCarFinished() const {
        return manager->startedRace &&
               std::all_of(manager->racerInfo.begin(), manager->racerInfo.end(), [](const RacerInfo& r) { return r.finishedRace; });
    }

    void record() {
        std::vector<int> order;
        for (int k = 0; k < manager->racerCount(); ++k) {
            const RacerInfo& racer = manager->racerInfo[k];
            order.push_back(racer.position);
            if (racer.racer) recordCar(racer, logs[k]);
        }
        if (manager->gameTime > kSettledAfter && manager->countUp && order != lastOrder && !lastOrder.empty()) ++orderChanges;
        lastOrder = order;
    }

    void recordCar(const RacerInfo& racer, RacerLog& log) {
        const Vector3 at = racer.racer->transform().position();
        if (!manager->startedRace) {
            log.last = at;
            return;
        }
        const Vector3 moved = at - log.last;
        log.last = at;
        if (engine::length(moved) > kTeleportMetres) ++log.placedBack;
        if (racer.lap != log.lap || (racer.finishedRace && log.lapEnds.size() < static_cast<std::size_t>(kLaps))) {
            log.lapEnds.push_back(manager->gameTime);
            log.lap = racer.lap;
        }
        const bool wrongWay = engine::length(moved) > kMovingSpeed * kFrame &&
                              engine::dot(engine::normalized(moved), courseDirection(racer)) < kWrongWayCosine;
        log.wrongWay = wrongWay ? log.wrongWay + kFrame : 0;
        log.longestWrongWay = std::max(log.longestWrongWay, log.wrongWay);
    }

    // The way the course runs where the racer is: from the waypoint it passed to the one it aims at.
    Vector3 courseDirection(const RacerInfo& racer) const {
        const auto& waypoints = manager->Waypoints;
        const int count = static_cast<int>(waypoints.size());
        const int next = racer.nextWP % count;
        const int previous = (next + count - 1) % count;
        return engine::normalized(waypoints[next]->transform().position() - waypoints[previous]->transform().position());
    }

    static std::vector<float> lapTimes(const RacerLog& log) {
        std::vector<float> times;
        float start = 0;
        for (float end : log.lapEnds) {
            times.push_back(end - start);
            start = end;
        }
        return times;
    }

    engine::LogCapture quiet;
    engine::Engine engine;
    Vel_SceneManager* manager = nullptr;
    SenceManagerNew* flow = nullptr;
    int coinsBefore = 0;
    std::vector<RacerLog> logs;
    std::vector<int> lastOrder;
    int orderChanges = 0;
};

// One race per track: it is the expensive part, so every check reads the same race.
TEST_P(WholeRaceTest, EveryCarFinishesRacingTheOthersAndTheFinishPaysAndStores) {
    runRace();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->racerCount(), kCars);
    ASSERT_TRUE(manager->playerController && manager->racerInfo[0].aIHelper_Default);
    EXPECT_FALSE(manager->playerController->enabled());
    EXPECT_TRUE(manager->racerInfo[0].aIHelper_Default->enabled());
    for (int k = 0; k < kCars; ++k) {
        const RacerInfo& racer = manager->racerInfo[k];
        EXPECT_TRUE(racer.finishedRace) << racer.racerName << " on lap " << racer.lap << " at waypoint " << racer.nextWP;
        EXPECT_LE(logs[k].placedBack, 2) << racer.racerName;
        EXPECT_LT(logs[k].longestWrongWay, 1.0f) << racer.racerName;
    }
    const RacerInfo& player = manager->racerInfo[0];
    EXPECT_TRUE(flow->IsGameOver);
    ASSERT_TRUE(flow->DialogFinishGame);
    EXPECT_TRUE(flow->DialogFinishGame->activeSelf());
    EXPECT_EQ(manager->managerReference.finalStanding->text, "Final Standing: " + std::to_string(player.finalStanding));
    EXPECT_EQ(manager->managerReference.completeTime->text.rfind("Finish Time: ", 0), 0u);
    EXPECT_EQ(Pax_Preferences::GetCurrency() - coinsBefore, racePrize(player.finalStanding, kDifficulty).value_or(-1));
    EXPECT_FLOAT_EQ(Pax_Preferences::GetBestRaceTime(manager->raceNumber(), -1), player.finishTime);

    // The opponents race each other.
    std::set<int> distinctLapTimes;
    for (int k = 1; k < manager->racerCount(); ++k)
        for (float t : lapTimes(logs[k])) distinctLapTimes.insert(static_cast<int>(std::lround(t * 100)));
    EXPECT_GT(distinctLapTimes.size(), 1u);
    std::set<int> distinctFinishes;
    for (int k = 1; k < manager->racerCount(); ++k)
        if (!logs[k].lapEnds.empty()) distinctFinishes.insert(static_cast<int>(std::lround(logs[k].lapEnds.back() * 100)));
    EXPECT_EQ(distinctFinishes.size(), static_cast<std::size_t>(kCars - 1));
    EXPECT_GT(orderChanges, 0);
}

// Two short races in a row: the first records the player's lap, the second races against it. The
// computer drives the same way both times, so the ghost must sit on the player's car all lap and
// the second race must end exactly as the first.
class GhostRaceTest : public ::testing::Test {
protected:
    struct Race {
        float finishTime = 0;
        float opponentFinish = 0;
        int ghostChecks = 0;
        float worstGhostMiss = 0;
        bool ghostWasSolid = false;
        std::string gapText;
    };

    GhostRaceTest() {
        installGhostLaps(std::make_unique<GhostLapStore>(laneway::testing::scratchDirectory()));
        engine::installPreferences(nullptr);
        engine::preferences().setInt("TedadCar", 2);
        engine::preferences().setInt("TedadDor", 1);
        Pax_Preferences::SetRaceNumber(0);
    }
    ~GhostRaceTest() override {
        installGhostLaps(nullptr);
        engine::installPreferences(nullptr);
    }

    static bool solid(const engine::SceneObject& object) {
        return !object.getComponentsInChildren<engine::Collider>(true).empty() ||
               !object.getComponentsInChildren<engine::Rigidbody>(true).empty() ||
               !object.getComponentsInChildren<engine::Wheel>(true).empty();
    }

    Race runRace() {
        engine::Engine engine;
        static engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
        catalog.install(engine);
        Race race;
        if (!engine.loadSceneNow("Race1")) {
            ADD_FAILURE() << quiet.text();
            return race;
        }
        engine.runFrame(kFrame);
        auto* manager = engine.scene().findComponent<Vel_SceneManager>();
        auto* recorder = engine.scene().findComponent<GhostLapRecorder>();
        auto* ghost = engine.scene().findComponent<GhostCar>();
        if (!manager || !recorder || !ghost) {
            ADD_FAILURE() << "the race has no manager or ghost laps";
            return race;
        }
        manager->LetComputerDrivePlayer();
        const RacerInfo& player = manager->racerInfo[0];
        for (int frame = 0; frame < kSecondsPerLapAtMost / kFrame && !(player.finishedRace && manager->racerInfo[1].finishedRace);
             ++frame) {
            engine.runFrame(kFrame);
            if (ghost->body() && !player.finishedRace) checkGhost(*recorder, *ghost, player, race);
        }
        engine.runFrame(kFrame);  // the recorder sees the finish at the next physics step
        race.finishTime = player.finishTime;
        race.opponentFinish = manager->racerInfo[1].finishTime;
        race.gapText = ghost->gapText;
        return race;
    }

    // At the recorded samples the ghost is exactly where the car was; the car drives the same now.
    static void checkGhost(const GhostLapRecorder& recorder, const GhostCar& ghost, const RacerInfo& player, Race& race) {
        race.ghostWasSolid = race.ghostWasSolid || solid(*ghost.body());
        const auto& samples = recorder.currentLap().samples;
        if (samples.empty() || std::fabs(samples.back().time + kFrame - recorder.lapClock()) > 1e-4f) return;
        const float miss = engine::length(ghost.body()->transform().position() - player.racer->transform().position());
        race.worstGhostMiss = std::max(race.worstGhostMiss, miss);
        ++race.ghostChecks;
    }
    engine::LogCapture quiet;
};

TEST_F(GhostRaceTest, ARaceRecordsTheBestLapAndTheNextRaceShowsItWithoutChangingTheRace) {
    const Race first = runRace();
    const GhostLap* recorded = ghostLaps().best("Race1");
    ASSERT_NE(recorded, nullptr);
    EXPECT_NEAR(recorded->lapTime, first.finishTime, 0.05f);
    EXPECT_NEAR(recorded->samples.size() / recorded->lapTime, 20, 0.5f);
    EXPECT_FALSE(recorded->splits.empty());
    EXPECT_EQ(first.ghostChecks, 0) << "no ghost without a stored lap";

    const Race second = runRace();
    EXPECT_FALSE(second.ghostWasSolid);
    EXPECT_GT(second.ghostChecks, static_cast<int>(recorded->samples.size()) * 9 / 10);
    EXPECT_LT(second.worstGhostMiss, 0.01f);
    EXPECT_EQ(second.gapText, "+0.00");
    EXPECT_EQ(second.finishTime, first.finishTime);
    EXPECT_EQ(second.opponentFinish, first.opponentFinish);
    EXPECT_FLOAT_EQ(ghostLaps().best("Race1")->lapTime, recorded->lapTime) << "an equal lap leaves the stored one";
}

INSTANTIATE_TEST_SUITE_P(Tracks, WholeRaceTest, ::testing::Values("Race1", "Race2", "Race3"),
                         [](const auto& info) { return std::string(info.param); });

// A hard race with the Vortex: the opponents run at six times their own figures, and each must come
// home with no lap over twice the winner's best (a rear-drive opponent once crawled on at walking
// pace for laps after backing off a barrier).
class HardRaceTest : public WholeRaceTest {
protected:
    static constexpr int kHard = 3;
    static constexpr int kVortex = 9;
    HardRaceTest() {
        engine::preferences().setInt("SateGame", kHard);
        Pax_Preferences::SetVehicleNumber(kVortex);
    }

    float winnersBestLap() const {
        for (int k = 0; k < manager->racerCount(); ++k) {
            if (manager->racerInfo[k].finalStanding != 1) continue;
            const std::vector<float> laps = lapTimes(logs[k]);
            if (!laps.empty()) return *std::min_element(laps.begin(), laps.end());
        }
        return 0;
    }
};

TEST_P(HardRaceTest, EveryCarComesHomeWithNoLapOverTwiceTheWinnersBest) {
    runRace();
    ASSERT_TRUE(manager);
    const float best = winnersBestLap();
    ASSERT_GT(best, 0) << "nobody won";
    for (int k = 0; k < manager->racerCount(); ++k) {
        const RacerInfo& racer = manager->racerInfo[k];
        EXPECT_TRUE(racer.finishedRace) << racer.racerName << " on lap " << racer.lap << " at waypoint " << racer.nextWP;
        for (float lap : lapTimes(logs[k])) EXPECT_LE(lap, 2 * best) << racer.racerName;
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, HardRaceTest, ::testing::Values("Race1"),
                         [](const auto& info) { return std::string(info.param); });

// How a short race ends: every racer's place and the race clock at each of its lap ends.
struct Outcome {
    std::vector<int> places;
    std::vector<std::vector<float>> lapEnds;
    bool operator==(const Outcome&) const = default;
};

// How a race is run: the sound mixed while advancing, the user interface system laying out and
// routing input, the promise that nothing draws (no tyre smoke or skid marks are made) and the
// promise that nothing is heard (the voices keep only their pitch, not their gains, and the songs
// keep time as silence, never read).
struct RacePath {
    bool mixWhileAdvancing = false;
    bool withUserInterface = false;
    bool nothingDraws = false;
    bool unheard = false;
};

// A 3-car, 1-lap race at the headless game's 1/60 s frames.
Outcome shortRace(RacePath path) {
    engine::LogCapture quiet;
    engine::Engine engine(77);
    if (path.nothingDraws) engine.promiseNothingDraws();
    static engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
    catalog.install(engine);
    std::optional<engine::InputSystem> input;
    std::optional<engine::UiSystem> ui;
    if (path.withUserInterface) {
        input.emplace(engine);
        ui.emplace(engine, *input);
    }
    engine::installPreferences(nullptr);
    engine::preferences().setInt("TedadCar", 3);
    engine::preferences().setInt("TedadDor", 1);
    engine::preferences().setInt("SateGame", kDifficulty);
    Pax_Preferences::SetRaceNumber(0);
    engine::CachedClips::instance().setUnheard(path.unheard);
    EXPECT_TRUE(engine.loadSceneNow("Race1"));
    engine.scene().service<engine::SceneAudio>().mixer().setMixWhileAdvancing(path.mixWhileAdvancing);
    if (path.unheard) engine.scene().service<engine::SceneAudio>().mixer().promiseUnheard();
    engine.runFrame(1.0f / 60);
    auto* manager = engine.scene().findComponent<Vel_SceneManager>();
    manager->LetComputerDrivePlayer();
    Outcome outcome;
    outcome.lapEnds.resize(manager->racerInfo.size());
    for (int frame = 0; frame < 240 * 60; ++frame) {
        engine.runFrame(1.0f / 60);
        bool all = manager->startedRace;
        for (std::size_t k = 0; k < manager->racerInfo.size(); ++k) {
            const RacerInfo& racer = manager->racerInfo[k];
            if (racer.finishedRace && outcome.lapEnds[k].empty()) outcome.lapEnds[k].push_back(manager->gameTime);
            all = all && racer.finishedRace;
        }
        if (all) break;
    }
    for (const RacerInfo& racer : manager->racerInfo) outcome.places.push_back(racer.finishedRace ? racer.finalStanding : 0);
    engine::CachedClips::instance().setUnheard(false);
    engine::installPreferences(nullptr);
    return outcome;
}

// Keeping the sound's time by arithmetic, reading clips from the cache, and racing without the user
// interface, without smoke and skid marks and without the voices' gains (as the race command does)
// change nothing in a race.
TEST(RaceCodePathTest, SameSeededRaceEndsAlikeWhateverPathItRunsOn) {
    engine::CachedClips& clips = engine::CachedClips::instance();
    clips.useDirectory(laneway::testing::scratchDirectory());
    const Outcome coldWithoutMix = shortRace({});
    ASSERT_EQ(coldWithoutMix.places.size(), 3u);
    for (int place : coldWithoutMix.places) EXPECT_GT(place, 0) << "every car finishes";
    clips.finishPending();
    clips.useDirectory(clips.directory());  // forgets the loaded clips: the next race reads the cache
    EXPECT_EQ(shortRace({.mixWhileAdvancing = true}), coldWithoutMix) << "warm cache, sound mixed";
    clips.useDirectory(clips.directory());
    EXPECT_EQ(shortRace({}), coldWithoutMix) << "warm cache, time by arithmetic";
    EXPECT_EQ(shortRace({.withUserInterface = true}), coldWithoutMix) << "user interface present, as in the game";
    EXPECT_EQ(shortRace({.nothingDraws = true}), coldWithoutMix) << "no smoke or skid marks made";
    clips.useDirectory(clips.directory());  // the songs are loaded again, and left unread
    EXPECT_EQ(shortRace({.unheard = true}), coldWithoutMix) << "only the voices' pitch kept, songs unread";
    clips.useDirectory(engine::ClipCache::defaultDirectory());
}

}  // namespace
