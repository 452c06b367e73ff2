/*
 * Drives a slider, a toggle and a dropdown with simulated pointer and key input and checks their
 * values, their visuals and the calls they make. A test places its widget as a box, hooks
 * onValueChanged to a named method through call(), then acts through helpers such as press, tap
 * and key. The calls land in the fixture's log as text such as "TakeFloat 2.500000", so comparing
 * the whole list checks arguments, order and the absence of extra calls at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
class Widgets : public test::UiFixture {};
}  // namespace

TEST_F(Widgets, SliderFollowsThePointerAndReportsEachChange) {
    SceneObject& o = imageBox("Volume", {100, 100, 200, 20});
    auto& slider = o.addComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.onValueChanged.push_back(call("TakeFloat"));
    SceneObject& fill = box("Fill", {0, 0, 0, 20}, &o);
    slider.fillRect = Ref<RectTransform>(fill.getComponent<RectTransform>());

    // The track spans x 100 to 300, so x = 150 is a quarter of the way: 2.5 on the 0 to 10 range.
    // The press sets it without any drag.
    press({150, 110});
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    EXPECT_FLOAT_EQ(fill.getComponent<RectTransform>()->anchorMax.x, 0.25f);
    // x = 400 is past the right end: the drag still counts outside the box and stops at 10.
    // Releasing there adds no third call.
    moveTo({400, 110});
    EXPECT_FLOAT_EQ(slider.value(), 10);
    release({400, 110});
    EXPECT_EQ(log->calls, (std::vector<std::string>{"TakeFloat 2.500000", "TakeFloat 10.000000"}));
}

TEST_F(Widgets, SliderValuesAreClampedAndWholeNumbersRounded) {
    struct Case {
        bool whole;
        float set, expected;
    };
    SceneObject& o = imageBox("Level", {100, 100, 200, 20});
    auto& slider = o.addComponent<Slider>();
    slider.maxValue = 9;
    for (Case c : {Case{false, 3.3f, 3.3f}, Case{true, 3.6f, 4}, Case{true, 12, 9}, Case{false, -2, 0}}) {
        slider.wholeNumbers = c.whole;
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set;
    }
}

TEST_F(Widgets, SettingTheSameValueCallsNothing) {
    auto& slider = imageBox("Level", {100, 100, 200, 20}).addComponent<Slider>();
    slider.onValueChanged.push_back(call("TakeFloat"));
    slider.setValue(0.5f);
    slider.setValue(0.5f);
    // Changes the value silently, so the log keeps only the call for the first 0.5.
    slider.setValueWithoutNotify(0.7f);
    EXPECT_EQ(log->calls.size(), 1u);
}

TEST_F(Widgets, ToggleFlipsOnTapShowsItsCheckMarkAndReportsTheState) {
    SceneObject& o = imageBox("Audio", {100, 100, 40, 40});
    auto& toggle = o.addComponent<Toggle>();
    toggle.onValueChanged.push_back(call("TakeBool"));
    toggle.onValueChanged.push_back(call("Ping"));
    SceneObject& check = imageBox("Check", {5, 5, 30, 30}, &o);
    // The mark covers the tapped point, so it is taken out of hit testing.
    check.getComponent<Image>()->raycastTarget = false;
    toggle.graphic = Ref<Graphic>(check.getComponent<Image>());
    // The toggle starts on, so the first tap reports false.
    tap({120, 120});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(check.getComponent<Image>()->enabled());
    tap({120, 120});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(log->calls, (std::vector<std::string>{"TakeBool false", "Ping", "TakeBool true", "Ping"}));
}

TEST_F(Widgets, DropdownOpensAListAndTheChosenRowSetsTheValue) {
    SceneObject& o = imageBox("Steering", {100, 100, 200, 40});
    auto& dropdown = o.addComponent<Dropdown>();
    dropdown.options = {"Buttons", "Tilt", "Joystick", "Wheel"};
    dropdown.onValueChanged.push_back(call("TakeInt"));
    auto& caption = box("Caption", {0, 0, 200, 40}, &o).addComponent<Text>();
    dropdown.captionText = Ref<Text>(caption);
    dropdown.setValueWithoutNotify(0);
    EXPECT_EQ(caption.text, "Buttons");

    tap({150, 120});
    ASSERT_TRUE(dropdown.isOpen());
    // y = 240 is the middle of row 2, which spans 220 to 260.
    tap({150, 140 + 40 * 2 + 20});  // the third row: the rows start under the dropdown
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(caption.text, "Joystick");
    EXPECT_EQ(log->calls, std::vector<std::string>{"TakeInt 2"});
}

TEST_F(Widgets, DropdownListClosesOnTheBackdropOrEscapeWithoutChoosing) {
    auto& dropdown = imageBox("Steering", {100, 100, 200, 40}).addComponent<Dropdown>();
    dropdown.options = {"Buttons", "Tilt"};
    dropdown.onValueChanged.push_back(call("TakeInt"));
    frame();
    tap({150, 120});
    ASSERT_TRUE(dropdown.isOpen());
    tap({900, 600});
    EXPECT_FALSE(dropdown.isOpen());
    tap({150, 120});
    key("Escape");
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_TRUE(log->calls.empty());
    // Closing the list leaves the selection on the dropdown itself, so key navigation can go on
    // from there.
    EXPECT_EQ(ui().selected(), &dropdown);
}

TEST_F(Widgets, DropdownNavigatesItsRowsWithKeys) {
    auto& dropdown = imageBox("Steering", {100, 100, 200, 40}).addComponent<Dropdown>();
    dropdown.options = {"Buttons", "Tilt", "Joystick"};
    frame();
    ui().select(&dropdown);
    key("Return");
    ASSERT_TRUE(dropdown.isOpen());
    // The key selection starts on row 0, the current value, so one Down reaches row 1.
    key("Down");
    key("Return");
    EXPECT_EQ(dropdown.value(), 1);
}
