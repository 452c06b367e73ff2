/*
 * Checks where widgets end up on screen and which of them the pointer hits. Most tests build
 * objects under the fixture's canvas, run a frame so that the layout is computed, then read
 * screenRect(), the ordered element list or hitTest(). A change to a widget or group shows only
 * after another frame, which is why the tests call frame() again before they look a second time.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLayout.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
class Layout : public test::UiFixture {
protected:
    Rect rectOf(SceneObject& o) { return o.getComponent<RectTransform>()->screenRect(); }
    // The frame after the event lays the widgets out for the new size, so callers can read
    // rectangles at once.
    void windowSize(int w, int h) {
        send(ScreenSizeEvent{w, h});
        frame();
    }
};

// A failure is reported at these lines and not at the caller's, so callers that loop over cases
// add a SCOPED_TRACE with the case name.
void expectRect(const Rect& seen, const Rect& expected) {
    EXPECT_NEAR(seen.x, expected.x, 1e-3);
    EXPECT_NEAR(seen.y, expected.y, 1e-3);
    EXPECT_NEAR(seen.width, expected.width, 1e-3);
    EXPECT_NEAR(seen.height, expected.height, 1e-3);
}
}  // namespace

TEST(CanvasScale, FollowsWidthHeightOrTheirGeometricMean) {
    struct Case {
        float match, width, height, scale;
    };
    // The reference size is 1280 by 720. A 2560 by 720 window is 2 times as wide and 1 time as
    // high, so a match of 0.5 gives the square root of 2 * 1. At 640 by 360 both factors are 0.5.
    for (Case c : {Case{0, 2560, 720, 2}, Case{1, 2560, 720, 1}, Case{0.5f, 2560, 720, std::sqrt(2.0f)},
                   Case{0.5f, 640, 360, 0.5f}}) {
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFor({c.width, c.height}), c.scale, 1e-5) << c.match << " " << c.width;
    }
}

TEST_F(Layout, AnchorsPlaceWidgetsAtTwoWindowSizes) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect at1280, at640;
    };
    // Position and size are in canvas units, so the second rectangle is half the first. Centred:
    // the anchor is at (640, 360), and half of 200 by 100 is taken off, giving (540, 310).
    // Stretched: size is added to the span between the anchors, 1280 - 40 = 1240, and the middle
    // pivot splits the 40 into 20 on each side.
    const Case cases[] = {
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}, {5, 10, 50, 25}},
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}, {270, 155, 100, 50}},
        {"bottom-right, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}, {1170, 670, 100, 40}, {585, 335, 50, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1240, 700}, {10, 5, 620, 350}},
        {"full-width bar at the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 0, 1280, 80}, {0, 0, 640, 40}},
    };
    std::vector<SceneObject*> widgets;
    for (const Case& c : cases) {
        SceneObject& o = scene.createObject(c.name, canvas);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.position = c.position;
        rt.size = c.size;
        // Kept in the order of cases, so that one index finds both the widget and its expected
        // rectangles below.
        widgets.push_back(&o);
    }
    frame();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        expectRect(rectOf(*widgets[i]), cases[i].at1280);
    }
    windowSize(640, 360);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        expectRect(rectOf(*widgets[i]), cases[i].at640);
    }
}

TEST_F(Layout, ChildrenArePlacedInTheirParentAndDrawnAfterIt) {
    SceneObject& panel = imageBox("Panel", {100, 100, 400, 300});
    SceneObject& inner = imageBox("Inner", {10, 10, 50, 50}, &panel);
    SceneObject& plain = scene.createObject("No Rect", &panel);
    frame();
    expectRect(rectOf(inner), {110, 110, 50, 50});
    const auto& elements = ui().elements();
    // The canvas itself is the first of the four, then each parent comes before its children.
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[1].object, &panel);
    EXPECT_EQ(elements[2].object, &inner);
    EXPECT_EQ(elements[3].object, &plain);
    // An object without a RectTransform takes over its parent's whole rectangle.
    expectRect(elements[3].rect, {100, 100, 400, 300});
}

TEST_F(Layout, HidingAnObjectHidesItsSubtree) {
    SceneObject& panel = imageBox("Panel", {0, 0, 400, 300});
    imageBox("Inner", {10, 10, 50, 50}, &panel);
    panel.setActive(false);
    frame();
    EXPECT_EQ(ui().elements().size(), 1u);
    EXPECT_EQ(ui().hitTest({20, 20}), nullptr);
}

TEST_F(Layout, CanvasGroupsMultiplyAlphaAndCanLetThePointerThrough) {
    SceneObject& back = imageBox("Back", {0, 0, 400, 300});
    SceneObject& outer = box("Outer", {0, 0, 400, 300});
    outer.addComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = imageBox("Inner", {0, 0, 100, 100}, &outer);
    auto& group = inner.addComponent<CanvasGroup>();
    group.alpha = 0.5f;
    frame();
    // Inner is drawn last, and its own 0.5 is multiplied by the 0.5 of Outer.
    EXPECT_FLOAT_EQ(ui().elements().back().alpha, 0.25f);
    EXPECT_EQ(ui().hitTest({50, 50}), &inner);
    group.blocksRaycasts = false;
    frame();
    // Outer covers this point too, but the hit is expected to pass it and reach the image in Back.
    EXPECT_EQ(ui().hitTest({50, 50}), &back);
}

TEST_F(Layout, HigherSortOrderCanvasesAreHitFirst) {
    SceneObject& overlay = scene.createObject("Overlay");
    overlay.addComponent<Canvas>().sortOrder = 5;
    SceneObject& top = imageBox("Top", {0, 0, 100, 100}, &overlay);
    imageBox("Bottom", {0, 0, 100, 100});
    frame();
    EXPECT_EQ(ui().hitTest({50, 50}), &top);
    EXPECT_TRUE(ui().isPointerOverUi({50, 50}));
    // This point is inside the window but outside both boxes, so a canvas alone does not count as
    // interface under the pointer.
    EXPECT_FALSE(ui().isPointerOverUi({500, 500}));
}

TEST_F(Layout, ScreenCutOutsPushTheInterfaceInsideTheSafeArea) {
    SceneObject& corner = imageBox("Pause", {0, 0, 100, 50});
    auto& button = corner.addComponent<Button>();
    button.onClick.push_back(call("Ping"));
    button.colors.fadeDuration = 0;
    // The insets are left, top, right and bottom: 1280 - 80 - 80 leaves 1120 across and 720 - 30
    // leaves 690 down.
    send(SafeAreaEvent{{80, 0, 80, 30}});
    frame();
    // A canvas with default settings works out the scale for the remaining area, so the expected
    // size follows the same rule as the layout.
    Canvas probe;
    const float scale = probe.scaleFor({1120, 690});
    expectRect(rectOf(corner), {80, 0, 100 * scale, 50 * scale});
    // x = 20 was on the button before the inset, but now lies left of its edge at 80; x = 100 is
    // on it in both places.
    tap({20, 20});
    EXPECT_TRUE(log->calls.empty()) << "the cut-out is no longer a button";
    tap({100, 20});
    EXPECT_EQ(log->calls, std::vector<std::string>{"Ping"});

    canvas->getComponent<Canvas>()->fitSafeArea = false;
    frame();
    expectRect(rectOf(corner), {0, 0, 100, 50});
}
