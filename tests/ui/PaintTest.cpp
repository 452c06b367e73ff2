#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
class Paint : public test::UiFixture {
protected:
    UiDrawList paint() {
        UiDrawList list;
        paintUserInterface(scene, {1280, 720}, list);
        return list;
    }
};
}  // namespace

TEST_F(Paint, ImagesAreDrawnInOrderWithColourTintAndGroupAlpha) {
    SceneObject& back = imageBox("Back", {0, 0, 400, 300});
    back.getComponent<Image>()->color = Color::blue();
    SceneObject& front = imageBox("Front", {10, 10, 100, 100}, &back);
    front.getComponent<Image>()->color = {1, 1, 1, 0.5f};
    front.getComponent<Image>()->setTint({0.5f, 0.5f, 0.5f, 1});
    back.addComponent<CanvasGroup>().alpha = 0.5f;
    const UiDrawList list = paint();
    ASSERT_EQ(list.vertices().size(), 12u);
    EXPECT_EQ(list.vertices()[0].color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(list.vertices()[6].color, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(list.vertices()[6].position, (Vector2{10, 10}));
}

TEST_F(Paint, AFilledImageShowsTheClampedShareOfItsWidth) {
    auto& bar = *imageBox("Bar", {100, 100, 200, 20}).getComponent<Image>();
    bar.filled = true;
    struct Case {
        float amount, right;
    };
    for (Case c : {Case{0.25f, 150}, Case{2.5f, 300}}) {
        bar.setFillAmount(c.amount);
        const UiDrawList list = paint();
        ASSERT_EQ(list.vertices().size(), 6u);
        EXPECT_FLOAT_EQ(list.vertices()[1].position.x, c.right) << c.amount;
    }
    bar.setFillAmount(-1);
    EXPECT_TRUE(paint().vertices().empty());
}

TEST_F(Paint, DisabledGraphicsAndHiddenObjectsAreNotDrawn) {
    imageBox("Shown", {0, 0, 10, 10});
    imageBox("Disabled", {0, 0, 10, 10}).getComponent<Image>()->setEnabled(false);
    imageBox("Hidden", {0, 0, 10, 10}).setActive(false);
    EXPECT_EQ(paint().vertices().size(), 6u);
}

TEST_F(Paint, ARotatedWidgetTurnsAboutItsPivot) {
    SceneObject& wheel = imageBox("Wheel", {100, 100, 100, 100});
    auto& rt = *wheel.getComponent<RectTransform>();
    rt.pivot = {0.5f, 0.5f};
    rt.position = {150, 150};
    rt.rotation = 90;
    const UiDrawList list = paint();
    EXPECT_NEAR(list.vertices()[0].position.x, 200, 1e-3);  // the top-left corner turned to the top-right
    EXPECT_NEAR(list.vertices()[0].position.y, 100, 1e-3);
}
