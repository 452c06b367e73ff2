// The race flow: countdown texts on fixed times, the one-shot prize, the race cameras and
// look-back, the waypoint-marker option for the next race, and the music playlist.
#include "tests/race/RaceFixture.h"

#include "engine/audio/GlobalAudioPause.h"
#include "engine/render/Camera.h"
#include "game/vehicle/ButtonController.h"
#include "game/race/Vel_AudioManager.h"
#include "tests/audio/AudioTestSupport.h"

namespace {
using race::test::RaceFixture;

// Tests here start a flow either on its own with flowAlone() or inside a full scene with race().
// Both set the fixture's flow pointer, which finishAt() uses unchecked, so one of them has to run
// first.
class RaceFlowTest : public RaceFixture {
protected:
    // Builds the flow without a race manager and wires only part of its texts. RecordOver,
    // LapsOver, TimerOver and GetTimerText stay unset, so a test that reads one of them has to
    // create it first or use race().
    SenceManagerNew& flowAlone() {
        flow = &scene.createObject("Race Flow").addComponent<SenceManagerNew>();
        flow->ShomarText = &text("Count");
        flow->StartText = &text("Start Word");
        flow->StartText->text = "GO!";
        flow->CoinOver = &text("Coin Over");
        // The dash marks an untouched text: the prize case that pays 0 expects to find it still
        // here after GameOver.
        flow->CoinOver->text = "-";
        flow->BalanceOver = &text("Balance Over");
        flow->DialogFinishGame = &scene.createObject("Finish Dialog");
        flow->DialogFinishGame->setActive(false);
        return *flow;
    }
    // Ends the race directly, without driving. The flow exists already and no frame runs in
    // between, so the place and difficulty set here have to be picked up inside GameOver itself.
    void finishAt(int place, int difficulty) {
        engine::preferences().setInt("SateGame", difficulty);
        flow->RotbePlayer = place;
        flow->GameOver();
    }
};

TEST_F(RaceFlowTest, CountdownTextsRunOnFixedTimes) {
    auto& f = flowAlone();
    struct Step {
        float at;
        const char* text;
        bool shown;
    };
    // Each sample lies 0.02 s, one frame, past a half-second mark. The last step expects "GO!" to
    // remain as the text while the component is disabled, so the word is hidden, not cleared.
    const Step steps[] = {{0.52f, "3", true}, {1.52f, "2", true}, {2.52f, "1", true}, {3.52f, "GO!", true},
                          {4.02f, "GO!", false}};
    float now = 0;
    for (const auto& s : steps) {
        // seconds() takes a length, not a point in time, so the difference is passed: 1.52 - 0.52
        // gives 50 frames. It rounds to the nearest frame, which absorbs the float error of the
        // subtraction.
        seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(f.ShomarText->text, s.text) << s.at;
        EXPECT_EQ(f.ShomarText->enabled(), s.shown) << s.at;
    }
}

// One expected payout. The fields depend on each other: balance has to be the text of 100 + paid,
// with a comma for thousands, because the test starts from 100 coins.
struct PrizeCase {
    const char* name;
    int place;
    int difficulty;
    int paid;
    const char* shown;
    const char* balance;  // from 100 coins before the race
};

// GoogleTest finds this overload through the namespace of PrizeCase, so it must stay beside the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const PrizeCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one inherited through RaceFlowTest.
class RacePrizePaymentTest : public RaceFlowTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(RacePrizePaymentTest, PaysByPlaceAndDifficulty) {
    const PrizeCase& c = GetParam();
    flowAlone();
    Pax_Preferences::SetCurrency(100);
    finishAt(c.place, c.difficulty);
    // For first place on difficulty 2 this is 100 + 4000 = 4100, shown below as "4,000" won and
    // "4,100" in total.
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 100 + c.paid);
    EXPECT_EQ(flow->CoinOver->text, c.shown);
    EXPECT_EQ(flow->BalanceOver->text, c.balance);
    EXPECT_TRUE(flow->DialogFinishGame->activeSelf());
    EXPECT_TRUE(flow->IsGameOver);
}

// Difficulty 7 pays nothing for first place, yet fourth place still gets 700 on difficulty 0, just
// as fifth does on 1. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Prizes, RacePrizePaymentTest,
                         ::testing::Values(PrizeCase{"FirstOnNormal", 1, 2, 4000, "4,000", "4,100"},
                                           PrizeCase{"ThirdOnHard", 3, 3, 2500, "2,500", "2,600"},
                                           PrizeCase{"FifthOnAnyDifficulty", 5, 1, 700, "700", "800"},
                                           PrizeCase{"FirstOnUnknownDifficultyPaysNothing", 1, 7, 0, "-", "100"},
                                           PrizeCase{"FourthOnUnknownDifficulty", 4, 0, 700, "700", "800"}),
                         [](const auto& info) { return std::string(info.param.name); });

// There is no manager here to rewrite the timer, so the text set by hand is what GameOver finds.
// It has to be set before finishAt().
TEST_F(RaceFlowTest, FinishDialogCopiesTheTimerTextAsItIs) {
    flowAlone();
    flow->GetTimerText = &text("Timer");
    flow->GetTimerText->text = "01:02.003";
    flow->TimerOver = &text("Timer Over");
    finishAt(4, 2);
    EXPECT_EQ(flow->TimerOver->text, "01:02.003");
}

// The second call uses another place and difficulty on purpose: a repeated payment would raise the
// total, and a replaced one would change it from the 2000 of the first call.
TEST_F(RaceFlowTest, GameOverPaysOnce) {
    flowAlone();
    Pax_Preferences::SetCurrency(0);
    finishAt(2, 1);
    finishAt(1, 3);
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 2000);
}

// Takes the whole path from trigger volumes through the manager to the dialog. race() stores
// difficulty 2, so the win pays the same 4000 as the FirstOnNormal prize case.
TEST_F(RaceFlowTest, FinishDialogShowsPlaceTimeAndLaps) {
    auto& m = race(3, 2);
    toTheStart();
    driveLaps(0, 2);
    EXPECT_EQ(flow->RecordOver->text, "1");
    // Only the start of the time is compared. Two laps are 8 waypoints of 2 frames each, 0.32 s,
    // plus the few frames left over from the start, so the fraction depends on frame timing.
    EXPECT_EQ(flow->TimerOver->text.substr(0, 6), "00:00.");
    EXPECT_TRUE(m.racerInfo[0].finishedRace);
    EXPECT_EQ(flow->LapsOver->text, "2");
    EXPECT_EQ(Pax_Preferences::GetCurrency(), 4000);
}

class RaceCameraTest : public RaceFlowTest {
protected:
    // The flow is created first and is not handed any camera; it has to find them in the scene.
    // Keep the names, the nesting and the "Player" tag in step with its lookup.
    RaceCameraTest() {
        flowAlone();
        auto& rig = scene.createObject("Vehicle Camera Rig");
        auto& main = scene.createObject("Main Camera", &rig);
        mainCamera = &main.addComponent<engine::Camera>();
        // The order matters, because the extras are checked by child index: 0 is the lens, 1 the
        // speed lines, 2 the rain.
        for (const char* extra : {"Lens", "Speed Lines", "Rain Overlay"}) scene.createObject(extra, &main).setActive(false);
        auto& car = scene.createObject("Player");
        car.setTag("Player");
        alternative = &scene.createObject("Hood Camera", &car);
        alternative->setActive(false);
        lookBack = &scene.createObject("Rear Camera", &car);
        lookBack->setActive(false);
    }
    // These point at objects owned by the scene, so they are not deleted here.
    engine::Camera* mainCamera = nullptr;
    engine::SceneObject* alternative = nullptr;
    engine::SceneObject* lookBack = nullptr;
};

TEST_F(RaceCameraTest, AfterOneSecondTheRigsExtrasComeOn) {
    // This makes 51 frames, one past the full second. Child 0 is expected to stay off while the
    // other two come on.
    seconds(1.02f);
    EXPECT_EQ(flow->CameraAsli.get(), &mainCamera->object());
    EXPECT_FALSE(mainCamera->object().child(0)->activeSelf());
    EXPECT_TRUE(mainCamera->object().child(1)->activeSelf());
    EXPECT_TRUE(mainCamera->object().child(2)->activeSelf());
}

// No frame runs between the calls, so a switch has to act at once. The main view is switched by
// its Camera component, the alternative by its whole object.
TEST_F(RaceCameraTest, CameraSwitchTogglesBetweenMainAndAlternative) {
    flow->CameraSwith();
    EXPECT_TRUE(alternative->activeSelf());
    EXPECT_FALSE(mainCamera->enabled());
    flow->CameraSwith();
    EXPECT_FALSE(alternative->activeSelf());
    EXPECT_TRUE(mainCamera->enabled());
}

TEST_F(RaceCameraTest, LookBackReturnsToTheViewItReplaced) {
    flow->CameraBackEnable();
    EXPECT_TRUE(lookBack->activeSelf());
    EXPECT_FALSE(mainCamera->enabled());
    flow->CameraBackDisable();
    EXPECT_TRUE(mainCamera->enabled());
    EXPECT_FALSE(lookBack->activeSelf());

    flow->CameraSwith();
    flow->CameraBackEnable();
    // Looking back leaves CameraNumber at 2, the value for the alternative view. That is how the
    // release can return to the hood camera and not to the main one.
    EXPECT_EQ(flow->CameraNumber, 2);
    EXPECT_FALSE(alternative->activeSelf());
    flow->CameraBackDisable();
    EXPECT_TRUE(alternative->activeSelf());
    EXPECT_FALSE(mainCamera->enabled());
    EXPECT_FALSE(lookBack->activeSelf());
}

// The button is not given the flow; it has two frames to find it. The assertion stops the test
// before the presses if the link is not there.
TEST_F(RaceCameraTest, TheLookBackButtonHoldsTheRaceFlowsRearView) {
    auto& button = scene.createObject("Look Back Button").addComponent<ButtonController>();
    seconds(0.04f);
    ASSERT_EQ(button.lookBack.get(), flow);
    button.onPointerDown({});
    EXPECT_TRUE(lookBack->activeSelf());
    button.onPointerUp({});
    EXPECT_FALSE(lookBack->activeSelf());
}

// The manager took its showWaypointMesh when race() created it, while Nullwaypoints() changes the
// stored race data. The running race therefore keeps its markers, and all five stored flags
// change.
TEST_F(RaceFlowTest, HidingWaypointsTakesEffectWithTheNextRace) {
    auto& m = race(2, 1);
    ASSERT_TRUE(m.showWaypointMesh);
    flow->Nullwaypoints();
    EXPECT_TRUE(m.showWaypointMesh);
    auto data = Pax_Preferences::raceData();
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(data->showWaypoints[r]) << r;
    flow->Setwaypoints();
    for (int r = 0; r < 5; ++r) EXPECT_TRUE(data->showWaypoints[r]) << r;
}

// The fixture's scene factory records the name and returns no scene, so the flow stays usable for
// the second request. A frame after each call lets the request reach the factory.
TEST_F(RaceFlowTest, RestartReloadsThisSceneAndHomeGoesToTheStartScene) {
    flowAlone();
    flow->RestartGame();
    seconds(kFrame);
    flow->HomeGame();
    seconds(kFrame);
    EXPECT_EQ(requestedScenes, (std::vector<std::string>{"Race Test", "StartGame"}));
}

class MusicTest : public RaceFixture {
protected:
    // The pause flag is global and outlives the engine of one test. It is cleared before and
    // after, since the last test here leaves it set.
    MusicTest() { engine::setGlobalAudioPause(false); }
    ~MusicTest() override { engine::setGlobalAudioPause(false); }
    // The playlist and its order are filled in before the component is created, so it starts with
    // the finished list. Earlier entries are cleared first.
    Vel_AudioManager& music(std::vector<std::string> clips, MusicSelection selection) {
        auto audio = Pax_Preferences::audioData();
        audio->music.clear();
        for (auto& clip : clips) {
            // Each tone lasts 0.1 s, five frames, so a test reaches the end of a clip within a few
            // steps.
            engine::test::registerTone(clip, 0.1f);
            audio->music.emplace_back(clip);
        }
        audio->musicSelection = selection;
        return scene.createObject("Music").addComponent<Vel_AudioManager>();
    }
};

TEST_F(MusicTest, EmptyListPlaysNothing) {
    auto& m = music({}, MusicSelection::ListOrder);
    seconds(0.1f);
    EXPECT_TRUE(m.audioContainer);
    EXPECT_FALSE(m.emptyObject);
    EXPECT_FALSE(scene.find("Audio Clip: Music"));
}

TEST_F(MusicTest, OneClipInListOrderRepeats) {
    auto& m = music({"test/only"}, MusicSelection::ListOrder);
    seconds(0.02f);
    ASSERT_TRUE(m.raceMusicAudioSource);
    EXPECT_EQ(m.emptyObject->parent(), m.audioContainer.get());
    // Three clip lengths: the clip ends and starts again, so it plays in nearly every frame.
    int playing = 0;
    for (int frame = 0; frame < 15; ++frame) {
        seconds(0.02f);
        playing += m.raceMusicAudioSource->isPlaying();
        EXPECT_EQ(m.raceMusicAudioSource->clip.name(), "test/only");
    }
    // Ten of 15 frames leaves room for silent frames around each restart.
    EXPECT_GE(playing, 10);
    EXPECT_EQ(Pax_Preferences::audioData()->currentAudioTrack, 0);
}

TEST_F(MusicTest, ListOrderAdvancesAndWraps) {
    auto& m = music({"test/a", "test/b"}, MusicSelection::ListOrder);
    auto audio = Pax_Preferences::audioData();
    std::vector<int> tracks;
    // Forty frames are 0.8 s, or eight clip lengths, enough for the track to go 0, 1 and back to
    // 0.
    for (int i = 0; i < 40; ++i) {
        seconds(0.02f);
        // Stores a track only when it differs from the last one, so the list holds the changes and
        // not one entry per frame.
        if (tracks.empty() || tracks.back() != audio->currentAudioTrack) tracks.push_back(audio->currentAudioTrack);
    }
    ASSERT_GE(tracks.size(), 3u);
    EXPECT_EQ((std::vector<int>{tracks[0], tracks[1], tracks[2]}), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(m.raceMusicAudioSource->isPlaying());
}

TEST_F(MusicTest, AudioSwitchedOffPausesAllSound) {
    // The setting is stored before music() creates the component, which is expected to apply it
    // within one frame.
    engine::preferences().setString("Audio", "OFF");
    music({"test/a"}, MusicSelection::Random);
    seconds(0.02f);
    EXPECT_TRUE(engine::globalAudioPause());
}

}  // namespace
