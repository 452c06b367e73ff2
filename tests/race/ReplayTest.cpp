// The race replay: every car recorded and played back where it was, the race's outcome untouched
// by replaying, pause and 2x on the replay's clock, and the trackside posts cutting along the lap.
#include "tests/race/RaceFixture.h"

#include <cmath>
#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/race/ReplayCameras.h"
#include "game/race/ReplayPlayer.h"
#include "game/race/ReplayRecorder.h"

namespace {
using race::test::RaceFixture;
using engine::Vector3;

class ReplayTest : public RaceFixture {
protected:
    static constexpr int kCars = 3;

    void SetUp() override {
        race(kCars, 1);
        // As in the race scenes: the finish dialog and the replay's controls on the HUD's canvas.
        auto& hud = scene.createObject("Race HUD");
        hud.addComponent<engine::Canvas>();
        flow->DialogFinishGame->setParent(&hud);
        auto& controls = scene.createObject("Replay Controls", &hud);
        controls.setActive(false);
        player = &scene.createObject("Race Replay").addComponent<ReplayPlayer>();
        player->controls = &controls;
        toTheStart();
    }

    // Every car along its own curve for a while; remembers where each was at each race time.
    void driveCurves(float seconds) {
        const int steps = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < steps; ++i, ++step) {
            const float t = step * kFrame;
            for (int k = 0; k < kCars; ++k) {
                const Vector3 at{200 + 40 * std::sin(0.4f * t + k), 0.3f * k, 40 * std::cos(0.4f * t + k) + 10 * t};
                car(k).transform().setPosition(at);
                if (k == 0) livePlayer[step] = at;
            }
            engine.runFrame(kFrame);
        }
    }

    ReplayRecorder& recorder() { return *manager->object().getComponent<ReplayRecorder>(); }

    ReplayPlayer* player = nullptr;
    std::map<int, Vector3> livePlayer;  // by physics step since the start signal
    int step = 0;
};

TEST_F(ReplayTest, EveryCarIsRecordedAndPlayedBackWithinACentimetreAtTheSamples) {
    // The recorder's first step is the frame after the start signal.
    const int firstStep = static_cast<int>(std::lround(recorder().clock() / kFrame));
    step = firstStep;
    driveCurves(8);
    const ReplayRecording& recording = recorder().recording();
    ASSERT_EQ(recording.cars.size(), static_cast<std::size_t>(kCars));
    for (const ReplayCar& c : recording.cars) EXPECT_NEAR(c.samples.size(), 8 / GhostSample::kInterval, 2) << c.name;

    player->Replay();
    ASSERT_TRUE(player->playing);
    player->TogglePause();
    const auto& samples = recording.cars[0].samples;
    for (std::size_t i = 0; i < samples.size(); i += 7) {
        // Step n of the recorder is race time n * kFrame; the steps before driveCurves stood still.
        const int at = static_cast<int>(std::lround(samples[i].time / kFrame));
        if (at < firstStep) continue;
        player->replayTime = samples[i].time;
        engine.runFrame(kFrame);
        const engine::SceneObject* body = scene.find("Replay " + car(0).name());
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(livePlayer.count(at)) << samples[i].time;
        EXPECT_LT(engine::distance(body->transform().position(), livePlayer[at]), 0.01f) << samples[i].time;
    }
}

TEST_F(ReplayTest, ReplayingChangesNothingOfTheRaceAndItsStoredOutcome) {
    driveCurves(3);
    park(1);
    park(2);
    driveLaps(0, 1);
    ASSERT_TRUE(manager->racerInfo[0].finishedRace);
    flow->GameOver();
    const int coins = Pax_Preferences::GetCurrency();
    const float bestTime = Pax_Preferences::GetBestRaceTime(0, -1);
    const float clock = manager->gameTime;
    const Vector3 opponent = car(1).transform().position();
    std::vector<int> places;
    for (const RacerInfo& r : manager->racerInfo) places.push_back(r.position);

    player->Replay();
    EXPECT_FALSE(flow->DialogFinishGame->activeSelf());
    for (int i = 0; i < 200; ++i) engine.runFrame(kFrame);
    flow->GameOver();  // a stray call while replaying pays nothing again
    player->Results();

    EXPECT_TRUE(flow->DialogFinishGame->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), coins);
    EXPECT_EQ(Pax_Preferences::GetBestRaceTime(0, -1), bestTime);
    EXPECT_FLOAT_EQ(manager->gameTime, clock);
    EXPECT_LT(engine::distance(car(1).transform().position(), opponent), 1e-4f);
    for (int k = 0; k < kCars; ++k) EXPECT_EQ(manager->racerInfo[k].position, places[k]) << k;
}

TEST_F(ReplayTest, PauseHoldsTheReplayAndTwoTimesDoublesItsPace) {
    driveCurves(10);
    const struct {
        const char* what;
        bool pause;
        bool fast;
        float advance;  // replay seconds in one second of frames
    } cases[] = {{"playing", false, false, 1}, {"paused", true, false, 0}, {"2x", false, true, 2}, {"paused at 2x", true, true, 0}};
    for (const auto& c : cases) {
        player->Replay();
        if (c.pause) player->TogglePause();
        if (c.fast) player->ToggleSpeed();
        const float from = player->replayTime;
        for (int i = 0; i < 50; ++i) engine.runFrame(kFrame);
        EXPECT_NEAR(player->replayTime - from, c.advance, 1e-3f) << c.what;
        if (c.fast) player->ToggleSpeed();
        player->Results();
    }
}

TEST_F(ReplayTest, TheReplayStopsAtTheEndOfTheRecordingAndPlayStartsItAgain) {
    driveCurves(2);
    player->Replay();
    for (int i = 0; i < 150; ++i) engine.runFrame(kFrame);
    EXPECT_TRUE(player->paused);
    EXPECT_FLOAT_EQ(player->replayTime, player->length());
    player->TogglePause();
    EXPECT_FALSE(player->paused);
    EXPECT_EQ(player->replayTime, 0);
}

TEST(ReplayCameras, TracksidePostsCutToTheNearestAlongTheLapAndChaseStaysBehind) {
    std::vector<Vector3> circle;
    for (int w = 0; w < 24; ++w) circle.push_back({100 * std::sin(w * 0.2618f), 0, 100 * std::cos(w * 0.2618f)});
    const ReplayCameras cameras(circle);
    ASSERT_EQ(cameras.posts().size(), static_cast<std::size_t>(ReplayCameras::kMostPosts));
    const struct {
        int nearWaypoint;
        int post;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {23, 0}, {22, 7}, {13, 4}};
    for (const auto& c : cases) EXPECT_EQ(cameras.postFor(circle[c.nearWaypoint]), c.post) << c.nearWaypoint;

    GhostSample nosedDown;
    nosedDown.position = {5, 0, 5};
    nosedDown.rotation = engine::Quaternion::euler(30, 90, 0);  // facing +x, pitched down
    const CameraPose chase = ReplayCameras::chase(nosedDown);
    EXPECT_LT(chase.position.x, nosedDown.position.x - 5);
    EXPECT_NEAR(chase.position.z, nosedDown.position.z, 1e-3f);
    EXPECT_GT(chase.position.y, nosedDown.position.y + 2);
}

}  // namespace
