#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
// A menu of three rows of two buttons, each click saying its name.
class Navigation : public test::UiFixture {
protected:
    Navigation() {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column) {
                const std::string name = "B" + std::to_string(row) + std::to_string(column);
                SceneObject& o = imageBox(name, {400.0f + 250 * column, 200.0f + 100 * row, 200, 60});
                o.addComponent<Button>().onClick.push_back(call("TakeString", name));
            }
    }
    std::string selectedName() { return ui().selected() ? ui().selected()->object().name() : "none"; }
};
}  // namespace

TEST_F(Navigation, ArrowKeysReachEveryButtonAndEnterClicksIt) {
    frame();
    std::set<std::string> visited;
    const char* route[] = {"Down", "Right", "Down", "Down", "Left", "Up", "Up", "Up"};
    for (const char* k : route) {
        key(k);
        visited.insert(selectedName());
        key("Return");
    }
    EXPECT_EQ(visited, (std::set<std::string>{"B00", "B01", "B10", "B11", "B20", "B21"}));
    EXPECT_EQ(log->calls.size(), 8u);
    EXPECT_EQ(log->calls.front(), "TakeString B00") << "the first key selects the top-left button";
}

TEST_F(Navigation, TheGamepadMovesWithItsPadAndStickAndPressesWithA) {
    frame();
    key("JoystickButton12");  // nothing selected yet: the first button
    key("JoystickButton14");
    EXPECT_EQ(selectedName(), "B01");
    send(GamepadAxisEvent{GamepadAxis::LeftY, -1});  // stick down
    frame();
    EXPECT_EQ(selectedName(), "B11");
    frame();
    EXPECT_EQ(selectedName(), "B11") << "held, the stick waits before repeating";
    for (int i = 0; i < 24; ++i) frame();
    EXPECT_EQ(selectedName(), "B21");
    send(GamepadAxisEvent{GamepadAxis::LeftY, 0});
    key("JoystickButton0");
    EXPECT_EQ(log->calls, std::vector<std::string>{"TakeString B21"});
}

TEST_F(Navigation, ADialogKeepsTheSelectionAndEscapeClicksItsBackButton) {
    SceneObject& dialog = imageBox("Dialog", {0, 0, 1280, 720});
    SceneObject& ok = imageBox("Ok", {500, 300, 120, 60}, &dialog);
    ok.addComponent<Button>().onClick.push_back(call("TakeString", std::string("ok")));
    SceneObject& close = imageBox("Close", {700, 300, 120, 60}, &dialog);
    auto& back = close.addComponent<Button>();
    back.back = true;
    back.onClick.push_back(call("TakeString", std::string("close")));
    frame();
    key("Down");
    EXPECT_EQ(selectedName(), "Ok");
    key("Right");
    EXPECT_EQ(selectedName(), "Close");
    key("Down");
    EXPECT_EQ(selectedName(), "Close") << "the buttons under the dialog cannot be reached";
    key("Escape");
    EXPECT_EQ(log->calls, std::vector<std::string>{"TakeString close"});
}

TEST_F(Navigation, LeftAndRightMoveASelectedSlider) {
    auto& slider = imageBox("Volume", {400, 600, 200, 30}).addComponent<Slider>();
    slider.maxValue = 9;
    slider.wholeNumbers = true;
    frame();
    ui().select(&slider);
    key("Right");
    key("Right");
    EXPECT_EQ(slider.value(), 2);
    key("Up");
    EXPECT_EQ(selectedName(), "B20");
}

TEST_F(Navigation, HiddenOrDisabledButtonsAreSkipped) {
    scene.find("B10")->setActive(false);
    scene.find("B20")->getComponent<Button>()->interactable = false;
    frame();
    key("Down");
    key("Down");
    EXPECT_EQ(selectedName(), "B21") << "the nearest button most in line below";
}
