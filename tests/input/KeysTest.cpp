/*
 * Checks how key names and key events become per-frame key state. Events are injected into the
 * input system, a stepped frame applies them, and the engine's input then answers whether a key is
 * held, went down or went up in that frame. Names are compared in canonical form, so a test may
 * press a key under one spelling and ask under another. The same path carries gamepad and mouse
 * buttons, a quit request and the scenario commands.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyNames.h"
#include "engine/scenario/ScenarioCommand.h"
#include "tests/input/InputFixture.h"

#include <sstream>

using namespace engine;

namespace {
class Keys : public test::InputFixture {};
}  // namespace

TEST(KeyNames, SpellingsOfOneKeyMeetInOneName) {
    struct Case {
        const char* written;
        const char* canonical;
    };
    const Case cases[] = {
        {"W", "w"},           {"Left Shift", "leftshift"}, {"LeftArrow", "left"},
        {"Enter", "return"},  {"Esc", "escape"},           {"Alpha1", "1"},
        {"JoystickButton7", "joystickbutton7"}, {"joystick button 7", "joystickbutton7"},
        {"LeftControl", "leftctrl"},     {"AC Back", "escape"},
    };
    for (const auto& c : cases) EXPECT_EQ(canonicalKeyName(c.written), c.canonical) << c.written;
}

TEST_F(Keys, HeldPressedAndReleasedFollowTheFrames) {
    sendAndStep(KeyEvent{"Space", true});
    // Asked in lower case although sent as Space: the query is canonicalised as well as the event.
    EXPECT_TRUE(in().key("space"));
    EXPECT_TRUE(in().keyDown("Space"));
    frame();
    EXPECT_TRUE(in().key("Space"));
    EXPECT_FALSE(in().keyDown("Space"));
    sendAndStep(KeyEvent{"Space", false});
    EXPECT_FALSE(in().key("Space"));
    EXPECT_TRUE(in().keyUp("Space"));
    frame();
    EXPECT_FALSE(in().keyUp("Space"));
}

TEST_F(Keys, ATapWithinOneFrameIsSeenDownThenUp) {
    send(KeyEvent{"Return", true});
    // Both events are queued before a single step, so the release has to wait for the next frame;
    // otherwise the press would never be seen.
    send(KeyEvent{"Return", false});
    frame();
    EXPECT_TRUE(in().keyDown("Enter"));
    frame();
    EXPECT_TRUE(in().keyUp("Enter"));
    EXPECT_FALSE(in().key("Enter"));
}

TEST_F(Keys, GamepadButtonsAndMouseButtonsAreKeysToo) {
    sendAndStep(KeyEvent{"JoystickButton0", true});
    sendAndStep(MouseButtonEvent{1, true, {10, 20}});
    EXPECT_TRUE(in().key("joystick button 0"));
    EXPECT_TRUE(in().mouseButton(1));
    EXPECT_TRUE(in().mouseButtonDown(1));
    EXPECT_EQ(in().mousePosition(), (Vector2{10, 20}));
}

TEST_F(Keys, TheWindowsQuitRequestStopsTheEngine) {
    sendAndStep(QuitEvent{});
    EXPECT_TRUE(engine.quitRequested());
}

// A plain TEST without the fixture, so it creates no input system, and input() must still return
// an object that answers with nothing held.
TEST(InputAccessor, WithoutAnInputSystemNothingIsHeld) {
    EXPECT_FALSE(input().key("W"));
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_EQ(input().axis("Horizontal"), 0);
}

TEST_F(Keys, ScenarioKeyCommandsTakeTheEventPath) {
    const ScenarioCommand* down = findScenarioCommand("key-down");
    const ScenarioCommand* up = findScenarioCommand("key-up");
    // Stops the test before either pointer is dereferenced if a command is not found.
    ASSERT_TRUE(down && up);
    std::ostringstream out;
    ScenarioContext context(engine, out, kFrame);
    EXPECT_EQ(down->run(context, {"W"}).kind, ScenarioOutcome::Kind::Passed);
    // No frame() is called here, so the press must already be visible when run returns.
    EXPECT_TRUE(in().keyDown("W"));
    EXPECT_EQ(up->run(context, {"W"}).kind, ScenarioOutcome::Kind::Passed);
    EXPECT_TRUE(in().keyUp("W"));
}
