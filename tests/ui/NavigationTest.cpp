/*
 * Checks moving the selection with keys and gamepad, clicking the selected control, and keeping
 * both inside an open dialog. The fixture lays out a grid of buttons that log their own names, so
 * selectedName() tells where the focus is and the log tells what was clicked. Each test runs a
 * frame after building its objects, before any input. The later tests also paint the interface and
 * count vertices to see whether the focus ring is drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiPainter.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
// A menu of three rows of two buttons, each click saying its name.
class Navigation : public test::UiFixture {
protected:
    // Names are row then column, so B10 is the left button of the middle row. Columns start at x
    // 400 and 650, rows at y 200, 300 and 400. The tests' tap points and expected routes depend on
    // these numbers.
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
    // The first Down only selects B00. Then the route runs B01, B11, B21, B20, B10 and B00, and
    // the last Up starts from the top row with nothing above it.
    const char* route[] = {"Down", "Right", "Down", "Down", "Left", "Up", "Up", "Up"};
    for (const char* k : route) {
        key(k);
        visited.insert(selectedName());
        key("Return");
    }
    EXPECT_EQ(visited, (std::set<std::string>{"B00", "B01", "B10", "B11", "B20", "B21"}));
    // Return follows each of the eight keys, so every step must leave a button selected for it to
    // click.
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
    // 24 more frames, 0.4 s at sixty frames a second, outlast the wait, and the held stick moves
    // down one more row.
    for (int i = 0; i < 24; ++i) frame();
    EXPECT_EQ(selectedName(), "B21");
    // The stick is centred first, so that it cannot move the selection again before the button is
    // pressed.
    send(GamepadAxisEvent{GamepadAxis::LeftY, 0});
    key("JoystickButton0");
    EXPECT_EQ(log->calls, std::vector<std::string>{"TakeString B21"});
}

TEST_F(Navigation, ADialogKeepsTheSelectionAndEscapeClicksItsBackButton) {
    // Fills the whole 1280 by 720 canvas and so covers the grid, whose buttons stay active beneath
    // it.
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
    // With whole numbers each key moves the slider by one step, so two presses take it from 0 to
    // 2.
    slider.maxValue = 9;
    slider.wholeNumbers = true;
    frame();
    ui().select(&slider);
    key("Right");
    key("Right");
    EXPECT_EQ(slider.value(), 2);
    // Up does not change a horizontal slider but leaves it. B20 is straight above, as both are
    // centred on x = 500.
    key("Up");
    EXPECT_EQ(selectedName(), "B20");
}

TEST_F(Navigation, HiddenOrDisabledButtonsAreSkipped) {
    scene.find("B10")->setActive(false);
    scene.find("B20")->getComponent<Button>()->interactable = false;
    frame();
    key("Down");
    // From B00, B11 is 250 across and 100 down, while B21 is 250 across and 200 down. B21 is
    // farther away but closer to the straight line down, and that decides.
    key("Down");
    EXPECT_EQ(selectedName(), "B21") << "the nearest button most in line below";
}

namespace {
std::size_t paintedVertices(const Scene& scene) {
    UiDrawList list;
    paintUserInterface(scene, {1280, 720}, list);
    return list.vertices().size();
}
// How many quads the focus ring adds to the frame's user interface.
std::size_t ringQuads(const Scene& scene, UiScene& ui) {
    // The same scene is painted with the ring and without it, so the difference in vertices is the
    // ring alone. The focus flag is put back afterwards, so measuring does not change what the
    // test checks next.
    const std::size_t withRing = paintedVertices(scene);
    const bool shown = ui.focusVisible();
    ui.showFocus(false);
    const std::size_t without = paintedVertices(scene);
    ui.showFocus(shown);
    // The vertices of one quad are measured from a single rectangle, so the count does not depend
    // on how the list stores quads.
    UiDrawList one;
    one.addRect({0, 0, 10, 10}, {0, 0, 1, 1}, Color::white(), nullptr);
    return (withRing - without) / one.vertices().size();
}
}  // namespace

TEST_F(Navigation, KeysShowAFocusRingAroundTheSelectedControlAndATapHidesIt) {
    frame();
    EXPECT_EQ(ringQuads(scene, ui()), 0u) << "nothing selected yet";
    key("Down");
    ASSERT_EQ(selectedName(), "B00");
    EXPECT_TRUE(ui().focusVisible());
    EXPECT_EQ(ringQuads(scene, ui()), 4u) << "four edges round B00";
    // The centre of B01: 650 + 100 across and 200 + 30 down.
    tap({750, 230});
    EXPECT_EQ(selectedName(), "B01");
    EXPECT_FALSE(ui().focusVisible()) << "a pointer needs no ring";
    EXPECT_EQ(ringQuads(scene, ui()), 0u);
}

TEST_F(Navigation, ADialogOpenedOverTheSelectedControlTakesTheFocusAndEnterStaysInIt) {
    frame();
    key("Down");
    ASSERT_EQ(selectedName(), "B00");
    SceneObject& dialog = imageBox("Dialog", {0, 0, 1280, 720});
    SceneObject& ok = imageBox("Ok", {500, 300, 120, 60}, &dialog);
    ok.addComponent<Button>().onClick.push_back(call("TakeString", std::string("ok")));
    frame();
    EXPECT_EQ(ringQuads(scene, ui()), 0u) << "no ring on a control under the dialog";
    // The selection is still on the covered B00, so the first Return only moves it into the
    // dialog; the second one clicks Ok.
    key("Return");
    EXPECT_TRUE(log->calls.empty()) << "Enter does not click behind the dialog";
    key("Return");
    EXPECT_EQ(log->calls, std::vector<std::string>{"TakeString ok"});
}

TEST_F(Navigation, AnOpenModalDialogIsAboveEveryCanvasForTapsAndFocus) {
    SceneObject& upper = scene.createObject("Upper Canvas");
    upper.addComponent<Canvas>().sortOrder = 20;
    SceneObject& gift = scene.createObject("Gift", &upper);
    auto& rt = gift.addComponent<RectTransform>();
    // With anchors and pivot at the top left, position is simply the offset of the widget's
    // top-left corner.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.position = {1000, 40};
    rt.size = {200, 50};
    gift.addComponent<Image>();
    gift.addComponent<Button>().onClick.push_back(call("TakeString", std::string("gift")));
    SceneObject& dialog = imageBox("Dialog", {0, 0, 1280, 720});
    dialog.addComponent<ModalDialog>();
    SceneObject& ok = imageBox("Ok", {500, 300, 120, 60}, &dialog);
    ok.addComponent<Button>().onClick.push_back(call("TakeString", std::string("ok")));
    frame();
    // The centre of Gift, which spans 1000 to 1200 across and 40 to 90 down. Its canvas has sort
    // order 20, so only the modal dialog keeps the tap from it.
    tap({1100, 65});
    EXPECT_TRUE(log->calls.empty()) << "the other canvas's button is behind the dialog";
    key("Return");
    EXPECT_EQ(selectedName(), "Ok") << "the focus starts in the dialog";
    dialog.setActive(false);
    frame();
    tap({1100, 65});
    // Gift is the sole entry, which also shows that the earlier Return selected Ok without
    // clicking it.
    EXPECT_EQ(log->calls, std::vector<std::string>{"TakeString gift"});
}
