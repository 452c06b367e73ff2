/*
 * Drives Button with simulated pointer input and checks the outcome in two places: the CallLog
 * that the click entries write to, and the tint of the button's Image. The tests go from one click
 * with its argument, through overlapping and disabled buttons, to colours, timed fades and entries
 * that cannot be called. Input is given in window coordinates, so each button's rectangle and the
 * tapped point have to agree.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
class Buttons : public test::UiFixture {
protected:
    // Sets the fade time to zero so that a test can compare tints exactly, without waiting for a
    // fade to end.
    Button& button(const std::string& name, Rect r, EventEntry entry) {
        SceneObject& o = imageBox(name, r);
        auto& b = o.addComponent<Button>();
        b.onClick.push_back(std::move(entry));
        b.colors.fadeDuration = 0;
        return b;
    }
    // The centre of the {100, 100, 100, 40} rectangle the tests give their buttons: 100 + 50
    // across and 100 + 20 down.
    static constexpr Vector2 kInside{150, 120};
};
}  // namespace

TEST_F(Buttons, ATapCallsTheNamedOperationWithItsArgument) {
    struct Case {
        const char* operation;
        Argument argument;
        const char* logged;
    };
    // CallLog formats numbers with std::to_string, which writes a float with six decimals, so 2.5
    // is logged as 2.500000.
    const Case cases[] = {{"Ping", {}, "Ping"},
                          {"TakeInt", 3, "TakeInt 3"},
                          {"TakeFloat", 2.5f, "TakeFloat 2.500000"},
                          {"TakeString", std::string("Race2"), "TakeString Race2"}};
    for (const Case& c : cases) {
        log->calls.clear();
        Button& b = button(c.operation, {100, 100, 100, 40}, call(c.operation, c.argument));
        tap(kInside);
        EXPECT_EQ(log->calls, std::vector<std::string>{c.logged});
        // The buttons of all cases share one rectangle, so each is hidden before the next is
        // tapped.
        b.object().setActive(false);
    }
}

TEST_F(Buttons, PressingAloneOrReleasingElsewhereDoesNotClick) {
    button("Play", {100, 100, 100, 40}, call("Ping"));
    press(kInside);
    EXPECT_TRUE(log->calls.empty());
    release({600, 600});
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(Buttons, TheTopmostHitTargetTakesTheTapAndLabelsPassItToTheirButton) {
    Button& under = button("Under", {100, 100, 100, 40}, call("TakeString", std::string("under")));
    Button& over = button("Over", {100, 100, 100, 40}, call("TakeString", std::string("over")));
    SceneObject& label = box("Label", {0, 0, 100, 40}, &over.object());
    label.addComponent<Text>().text = "Over";
    tap(kInside);
    EXPECT_EQ(log->calls, std::vector<std::string>{"TakeString over"});

    // The image and its label both cover the point, so both must stop taking hits before the
    // button below can be reached.
    over.object().getComponent<Image>()->raycastTarget = false;
    label.getComponent<Text>()->raycastTarget = false;
    tap(kInside);
    EXPECT_EQ(log->calls.back(), "TakeString under");
    (void)under;
}

TEST_F(Buttons, NotInteractableButtonsAndGroupsDoNotClick) {
    Button& b = button("Play", {100, 100, 100, 40}, call("Ping"));
    b.interactable = false;
    tap(kInside);
    b.interactable = true;
    // The button's own flag is on again by now, so only the group can stop the second tap.
    b.object().addComponent<CanvasGroup>().interactable = false;
    tap(kInside);
    EXPECT_TRUE(log->calls.empty());
}

TEST_F(Buttons, ColourBlockTintsTheGraphicByState) {
    Button& b = button("Play", {100, 100, 100, 40}, call("Ping"));
    b.colors.normalColor = Color::white();
    b.colors.highlightedColor = Color::yellow();
    b.colors.pressedColor = Color::red();
    b.colors.selectedColor = Color::green();
    b.colors.disabledColor = Color::gray();
    b.colors.colorMultiplier = 0.5f;
    const Graphic& g = *b.object().getComponent<Image>();
    auto tint = [&] { return g.tint(); };

    frame();
    EXPECT_EQ(tint(), Color::white() * 0.5f);
    moveTo(kInside);
    EXPECT_EQ(tint(), Color::yellow() * 0.5f);
    press(kInside);
    EXPECT_EQ(tint(), Color::red() * 0.5f);
    // {600, 600} is outside the button, so neither the pressed nor the highlighted colour applies;
    // the selection left by the press decides the tint.
    release({600, 600});
    EXPECT_EQ(tint(), Color::green() * 0.5f) << "pressing selected it";
    b.interactable = false;
    frame();
    EXPECT_EQ(tint(), Color::gray() * 0.5f);
}

TEST_F(Buttons, TintsFadeOverTheFadeTimeInRealTime) {
    Button& b = button("Play", {100, 100, 100, 40}, call("Ping"));
    b.colors.pressedColor = Color::black();
    b.colors.fadeDuration = 0.1f;
    engine.time().setTimeScale(0);  // a paused game still animates its menus
    frame();
    send(MouseMoveEvent{kInside});
    send(MouseButtonEvent{0, true, kInside});
    frame(0.05f);
    // Half of the 0.1 s fade has passed, so red is half way down to black's 0.
    EXPECT_NEAR(b.object().getComponent<Image>()->tint().r, 0.5f, 1e-4);
    frame(0.05f);
    EXPECT_EQ(b.object().getComponent<Image>()->tint(), Color::black());
}

TEST_F(Buttons, AnEntryWhoseTargetIsGoneIsReportedAndSkipped) {
    Button& b = button("Play", {100, 100, 100, 40}, call("Ping"));
    // The unknown operation sits between two good entries, so the second Ping shows that the list
    // goes on after a failure.
    b.onClick.push_back(call("NoSuchOperation"));
    b.onClick.push_back(call("Ping"));
    LogCapture captured;
    tap(kInside);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Ping", "Ping"}));
    EXPECT_TRUE(captured.contains("Canvas/Play: CallLog.NoSuchOperation"));
    // log belongs to the destroyed object, so from here on only the captured text may be read.
    scene.destroy(log->object());
    frame();
    tap(kInside);
    EXPECT_TRUE(captured.contains("the target object is gone"));
}
