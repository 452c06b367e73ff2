/*
 * Drives small components through an Engine one frame at a time, with the frame length passed in,
 * and checks what physics steps, scheduled calls, routines and messages have done after a known
 * number of frames. Ticker and Damage register operations under string names, which scheduling and
 * messages then use. Runner's log shows which wait its routine has reached. Every test builds its
 * own Engine, so no clock or scene carries over.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"

using namespace engine;

namespace {
class Ticker : public Component {
public:
    int ticks = 0;
    int physicsSteps = 0;
    void Tick() { ++ticks; }
    void onPhysicsStep() override { ++physicsSteps; }
};
LANEWAY_COMPONENT(Ticker) { t.operation("Tick", &Ticker::Tick); }

class Runner : public Component {
public:
    std::vector<std::string> log;
    bool gate = false;
    Routine child() {
        log.push_back("child");
        co_await seconds(0.1f);
        log.push_back("child done");
    }
    // Each log entry marks the end of one wait: a frame, then the 0.1 s inside child(), then the
    // gate. A test can therefore tell from the last entry where the routine is standing.
    Routine script() {
        log.push_back("begin");
        co_await nextFrame();
        log.push_back("frame");
        co_await child();
        co_await until([this] { return gate; });
        log.push_back("gate");
    }
};

constexpr float kFrame = 1.0f / 50;
}  // namespace

TEST(Timing, PhysicsStepsFollowScaledTimeAndAreCapped) {
    struct Case {
        float timeScale, frame;
        // The steps are 0.02 s of scaled time: 0.1 s gives 5, and 0.04 s at half speed gives 1.
        // The 2 s frame would need 100 steps and stops at the cap of 16.
        int steps;
    } cases[] = {{1, 0.02f, 1}, {1, 0.1f, 5}, {0.5f, 0.04f, 1}, {0, 0.1f, 0}, {1, 2.0f, 16}};
    for (auto c : cases) {
        Engine engine;
        auto& ticker = engine.createEmptyScene("Test").createObject("T").addComponent<Ticker>();
        engine.time().setTimeScale(c.timeScale);
        engine.runFrame(c.frame);
        EXPECT_EQ(ticker.physicsSteps, c.steps) << "scale " << c.timeScale << " frame " << c.frame;
    }
}

TEST(Timing, ScheduledCallsRunOnScaledTimeAndStopWhileTheScaleIsZero) {
    Engine engine;
    auto& ticker = engine.createEmptyScene("Test").createObject("T").addComponent<Ticker>();
    ticker.schedule("Tick", 0.1f);
    ticker.scheduleRepeating("Tick", 0.2f, 0.1f);
    // Five frames make 0.1 s, so the single call is due and the repeating one, first due at 0.2 s,
    // is not.
    for (int i = 0; i < 5; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(ticker.ticks, 1);
    engine.time().setTimeScale(0);
    for (int i = 0; i < 50; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(ticker.ticks, 1) << "frozen";
    engine.time().setTimeScale(1);
    for (int i = 0; i < 15; ++i) engine.runFrame(kFrame);  // now 0.4 s
    // The frozen frames added no time. The repeating call ran at 0.2, 0.3 and 0.4 s, which with
    // the single call makes 4.
    EXPECT_EQ(ticker.ticks, 4);
    ticker.cancel("Tick");
    EXPECT_FALSE(ticker.isScheduled("Tick"));
    for (int i = 0; i < 20; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(ticker.ticks, 4);
}

TEST(Timing, ScheduledCallsDieWithTheirComponent) {
    Engine engine;
    Scene& scene = engine.createEmptyScene("Test");
    auto& ticker = scene.createObject("T").addComponent<Ticker>();
    ticker.scheduleRepeating("Tick", 0, 0.02f);
    scene.destroy(ticker.object());
    for (int i = 0; i < 5; ++i) engine.runFrame(kFrame);  // must not touch the destroyed component
    SUCCEED();
}

TEST(Timing, RoutinesWaitForFramesSecondsNestedRoutinesAndConditions) {
    Engine engine;
    auto& runner = engine.createEmptyScene("Test").createObject("R").addComponent<Runner>();
    runner.startRoutine(runner.script());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"})) << "runs at once up to the first wait";
    engine.runFrame(kFrame);
    EXPECT_EQ(runner.log.back(), "child");
    // The 0.1 s wait began in the frame that logged "child". Four more frames reach 0.08 s, and
    // the fifth completes it.
    for (int i = 0; i < 4; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(runner.log.back(), "child");
    engine.runFrame(kFrame);
    EXPECT_EQ(runner.log.back(), "child done");
    engine.runFrame(kFrame);
    EXPECT_EQ(runner.log.back(), "child done");
    runner.gate = true;
    engine.runFrame(kFrame);
    EXPECT_EQ(runner.log.back(), "gate");
}

TEST(Timing, RoutinesStopWhenTheObjectIsDeactivated) {
    Engine engine;
    auto& runner = engine.createEmptyScene("Test").createObject("R").addComponent<Runner>();
    runner.startRoutine(runner.script());
    runner.object().setActive(false);
    // Switched on again so that the silence afterwards shows the routine was ended, not merely
    // held while its object was inactive.
    runner.object().setActive(true);
    for (int i = 0; i < 20; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"begin"}));
}

TEST(Timing, SecondsWaitsFreezeWithTheTimeScaleButFramesGoOn) {
    Engine engine;
    auto& runner = engine.createEmptyScene("Test").createObject("R").addComponent<Runner>();
    engine.time().setTimeScale(0);
    runner.startRoutine(runner.script());
    // The frame wait still ends at scale 0, so the routine gets as far as child(), whose wait on
    // scaled seconds never runs out.
    for (int i = 0; i < 30; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(runner.log.back(), "child");
}

namespace {
class Damage : public Component {
public:
    float taken = 0;
    void Hit(float amount) { taken += amount; }
};
LANEWAY_COMPONENT(Damage) { t.operation("Hit", &Damage::Hit); }
}  // namespace

TEST(Messages, ReachEveryComponentWithTheOperationAndNeedNoReceiver) {
    Engine engine;
    SceneObject& car = engine.createEmptyScene("Test").createObject("Car");
    auto& body = car.addComponent<Damage>();
    auto& bumper = car.addComponent<Damage>();
    car.addComponent<Ticker>();
    car.sendMessage("Hit", 2);  // an int argument reaches a float operation
    car.sendMessage("Hit", 0.5f);
    car.sendMessage("NobodyListens");
    EXPECT_FLOAT_EQ(body.taken, 2.5f);
    EXPECT_FLOAT_EQ(bumper.taken, 2.5f);
}
