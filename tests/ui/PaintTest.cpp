/*
 * Checks the vertices and runs that painting the user interface produces, with no window involved.
 * Most tests build widgets with the fixture's helpers, paint the scene into a UiDrawList and read
 * the list back; the last two fill a list directly with addRect. A quad takes six vertices, so the
 * vertex count tells how many quads were drawn, and index 6 is the first vertex of the second
 * quad.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {
class Paint : public test::UiFixture {
protected:
    // Paints at the canvas's own size, so expected pixels are the same numbers as the widgets'
    // rectangles.
    UiDrawList paint() {
        UiDrawList list;
        paintUserInterface(scene, {1280, 720}, list);
        return list;
    }
};

// The rectangle a quad stands for (unturned quads): its triangles reach a pixel beyond it.
Rect rectOfQuad(const UiDrawList& list, int quad) {
    // local is the vertex's offset from the quad's centre, so any one vertex gives the centre. For
    // {10, 10, 100, 100} the first vertex is at (9, 9) with local (-51, -51): the centre is (60,
    // 60), and 60 - 50 gives back 10.
    const UiVertex& v = list.vertices()[static_cast<std::size_t>(quad) * 6];
    const Vector2 centre = v.position - v.local;
    return {centre.x - v.halfSize.x, centre.y - v.halfSize.y, v.halfSize.x * 2, v.halfSize.y * 2};
}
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
    // The child takes the group's alpha from its parent but not the parent's blue: 0.5 own alpha x
    // 1 tint x 0.5 group = 0.25.
    EXPECT_EQ(list.vertices()[6].color, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
    EXPECT_EQ(rectOfQuad(list, 1), (Rect{10, 10, 100, 100}));
    EXPECT_EQ(list.vertices()[6].position, (Vector2{9, 9}));
}

TEST_F(Paint, AFilledImageShowsTheClampedShareOfItsWidth) {
    auto& bar = *imageBox("Bar", {100, 100, 200, 20}).getComponent<Image>();
    bar.filled = true;
    struct Case {
        float amount, right;
    };
    // The bar starts at 100 and is 200 wide, so a quarter ends at 100 + 50 = 150, while 2.5 is
    // held to the full width and ends at 300.
    for (Case c : {Case{0.25f, 150}, Case{2.5f, 300}}) {
        bar.setFillAmount(c.amount);
        const UiDrawList list = paint();
        ASSERT_EQ(list.vertices().size(), 6u);
        EXPECT_FLOAT_EQ(rectOfQuad(list, 0).xMax(), c.right) << c.amount;
    }
    // Below zero nothing may be left at all, neither a quad of no width nor a mirrored one.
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
    // With the pivot in the middle, the position has to move by half the size, 100 + 50, to keep
    // the wheel on the same rectangle.
    rt.position = {150, 150};
    rt.rotation = 90;
    const UiDrawList list = paint();
    // The top-left corner (a pixel out, for the anti-aliased edge) turned to the top-right.
    EXPECT_NEAR(list.vertices()[0].position.x, 201, 1e-3);
    EXPECT_NEAR(list.vertices()[0].position.y, 99, 1e-3);
    // local stays in the widget's unturned axes, so only position shows the turn: (-51, -51)
    // becomes (51, -51) about (150, 150).
    EXPECT_EQ(list.vertices()[0].local, (Vector2{-51, -51}));
}

TEST_F(Paint, RoundedCornersAndShadowsScaleWithTheCanvas) {
    auto& panel = *imageBox("Panel", {100, 100, 200, 40}).getComponent<Image>();
    panel.cornerRadius = 50;  // more than half the height: a pill
    panel.shadowColor = {0, 0, 0, 0.5f};
    panel.shadowOffset = {0, 6};
    panel.shadowSoftness = 10;
    panel.color = {1, 1, 1, 0.5f};
    UiDrawList list;
    paintUserInterface(scene, {1920, 1080}, list);  // 1.5 window pixels per canvas unit
    ASSERT_EQ(list.vertices().size(), 12u);
    // The shadow's quad comes first so that the face is painted over it.
    const UiVertex& shadow = list.vertices()[0];
    const UiVertex& face = list.vertices()[6];
    // The offset is in canvas units as well: (100 + 6) x 1.5 = 159.
    EXPECT_EQ(rectOfQuad(list, 0), (Rect{150, 159, 300, 60}));
    EXPECT_FLOAT_EQ(shadow.softness, 15);
    EXPECT_FLOAT_EQ(shadow.color.a, 0.25f);  // fades with the panel
    EXPECT_EQ(rectOfQuad(list, 1), (Rect{150, 150, 300, 60}));
    // 50 units would be 75 pixels, but the radius is held to half the shorter side, 60 / 2 = 30.
    EXPECT_FLOAT_EQ(face.cornerRadius, 30);
    EXPECT_FLOAT_EQ(face.softness, 0);
}

TEST_F(Paint, TheTexturedBorderSamplesBeyondThePicturesEdgesInProportion) {
    UiDrawList list;
    list.addRect({0, 0, 10, 20}, {0.5f, 0, 0.5f, 1}, Color::white(), nullptr);
    // The extra pixel takes one pixel's share of the uv range: 0.5 over 10 pixels is 0.05 across,
    // and 1 over 20 pixels is 0.05 down.
    EXPECT_FLOAT_EQ(list.vertices()[0].uv.x, 0.5f - 0.05f);
    EXPECT_FLOAT_EQ(list.vertices()[0].uv.y, -0.05f);
    // A rectangle without width has no such share to compute, and it adds no quad.
    list.addRect({0, 0, 0, 20}, {0, 0, 1, 1}, Color::white(), nullptr);
    EXPECT_EQ(list.vertices().size(), 6u);
}

TEST_F(Paint, PlainQuadsJoinTheOpenRunSoOnlyATextureChangeStartsANewOne) {
    const UiPicture atlas(1, 1, {255, 255, 255, 255}), picture(1, 1, {255, 0, 0, 255});
    UiDrawList list;
    const Rect r{0, 0, 10, 10}, uv{0, 0, 1, 1};
    // The leading plain quad joins the atlas run that follows it, so the first four quads make 4 x
    // 6 = 24 vertices; the last plain quad joins the picture's run.
    const std::vector<const UiTextureSource*> textures{nullptr, &atlas, nullptr, &atlas, &picture, nullptr};
    for (const UiTextureSource* texture : textures) list.addRect(r, uv, Color::white(), texture);
    ASSERT_EQ(list.runs().size(), 2u);
    EXPECT_EQ(list.runs()[0].texture, &atlas);
    EXPECT_EQ(list.runs()[0].vertexCount, 24);
    EXPECT_EQ(list.runs()[1].texture, &picture);
    EXPECT_EQ(list.runs()[1].firstVertex, 24);
    // This flag on each vertex is what lets plain and textured quads share a run.
    EXPECT_EQ(list.vertices()[0].textured, 0);
    EXPECT_EQ(list.vertices()[6].textured, 1);
}
