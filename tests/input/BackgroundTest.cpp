// The app going to the background and coming back, through injected platform events.
#include <gtest/gtest.h>

#include "engine/audio/GlobalAudioPause.h"
#include "engine/services/BackgroundPause.h"
#include "tests/input/InputFixture.h"

using namespace engine;

namespace {
// Holds the pause object beside the inherited engine and input system; away() and back() each
// inject an event and step one frame, so a check right after them sees that frame's state.
class Background : public test::InputFixture {
protected:
    // The audio pause is global and outlives a test, so it is cleared here; one test sets it to
    // true itself.
    ~Background() override { setGlobalAudioPause(false); }
    void away() { sendAndStep(AppBackgroundEvent{true}); }
    void back() { sendAndStep(AppBackgroundEvent{false}); }
    // Built after the engine it refers to, and destroyed before it, because base class members
    // outlive derived ones.
    BackgroundPause pause{engine};
};
}  // namespace

TEST_F(Background, TimeAndSoundStopWhileAwayAndComeBackOnReturn) {
    frame();
    away();
    EXPECT_TRUE(in().inBackground());
    EXPECT_TRUE(pause.holding());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(globalAudioPause());
    const double stoppedAt = engine.time().time();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(engine.time().time(), stoppedAt) << "no game time passes in the background";
    back();
    EXPECT_FALSE(pause.holding());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(globalAudioPause());
    frame();
    EXPECT_GT(engine.time().time(), stoppedAt);
}

TEST_F(Background, AGameThePlayerHadPausedStaysPausedOnReturn) {
    // Both states are already paused before leaving, so a return that simply set 1 and false would
    // fail here.
    engine.time().setTimeScale(0);
    setGlobalAudioPause(true);
    away();
    back();
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(globalAudioPause());
}

TEST_F(Background, WhatWasHeldWhenLeavingIsLetGo) {
    send(KeyEvent{"W", true});
    sendAndStep(TouchEvent{7, TouchAction::Down, {100, 600}});
    frame();
    ASSERT_TRUE(in().key("W"));
    ASSERT_EQ(in().touchCount(), 1);
    // W went down in an earlier frame, so the leave takes effect in this very step.
    away();
    EXPECT_FALSE(in().key("W")) << "the throttle does not stay down while the key-up never comes";
    EXPECT_TRUE(in().keyUp("W"));
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Canceled);
    frame();
    EXPECT_EQ(in().touchCount(), 0);
}

TEST_F(Background, LeavingInTheFrameAKeyWentDownWaitsOneFrame) {
    send(KeyEvent{"W", true});
    // The press and the leave share one step: the press wins it, and the next frame() applies the
    // leave.
    away();
    EXPECT_TRUE(in().keyDown("W")) << "the press is seen first";
    EXPECT_FALSE(in().inBackground());
    frame();
    EXPECT_TRUE(in().inBackground());
    EXPECT_FALSE(in().key("W"));
}
