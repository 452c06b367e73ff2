// A test menu drawn offscreen with OpenGL at several window sizes, checked by pixel statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "engine/ui/DialGauge.h"
#include "engine/ui/MiniMap.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

constexpr Color kBackground{0.07f, 0.09f, 0.15f, 1};
constexpr Color kPanel{0.15f, 0.18f, 0.27f, 1};
constexpr Color kOrange{1.0f, 0.55f, 0.10f, 1};
constexpr Color kBlue{0.20f, 0.50f, 1.0f, 1};

// Compares each channel on its own and leaves alpha out. The default tolerance is about 13 steps
// of a 0 to 255 channel.
bool near(Color a, Color b, float tolerance = 0.05f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}
bool isTextWhite(Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }

// Counts the pixels of r that pass the test. Edges are cut to whole pixels and the right and
// bottom ones are left out, so x from 20 to 120 covers columns 20 to 119 and rectangles side by
// side share none. r is not clipped to the picture, so callers keep it inside.
int countIn(const Picture& p, const Rect& r, const std::function<bool(Color)>& test) {
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) count += test(p.at(x, y)) ? 1 : 0;
    return count;
}

// Gives four bytes per pixel in the order r, g, b, a; count is width x height. Channels must lie
// between 0 and 1, and the cast drops any fraction.
std::vector<std::uint8_t> solidPixels(Color c, int count) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < count; ++i)
        for (float channel : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<std::uint8_t>(channel * 255));
    return rgba;
}

struct WindowSize {
    int width, height;
};

// A main menu as the game would author one: a dark backdrop, a rounded panel with a soft shadow,
// a title and three rounded buttons with white labels.
class MenuScreenshot : public test::UiFixture {
protected:
    // The default size, at one pixel per canvas unit, serves the plain TEST_F tests; Screenshot
    // passes its parameter instead.
    explicit MenuScreenshot(WindowSize size = {1280, 720}) : size_(size) {}

    void SetUp() override {
        display_ = Display::openOffscreen(size_.width, size_.height);
        // A fatal failure in SetUp makes gtest skip the test's body, so no test goes on without a
        // display. TearDown still runs, and resetting empty pointers does nothing.
        ASSERT_TRUE(display_) << "no offscreen OpenGL context";
        service_ = std::make_unique<RenderService>(*display_);
        buildMenu();
        frame();
    }
    void TearDown() override {
        // The service was built on the display, so it has to go before the display does.
        service_.reset();
        display_.reset();
    }

    // The backdrop is made first so that the rest is drawn over it. The title and buttons are
    // children of the panel and placed from its corner: Play starts at (380 + 80, 120 + 140) =
    // (460, 260) canvas units.
    void buildMenu() {
        stretch(imageBox("Backdrop", {0, 0, 0, 0})).getComponent<Image>()->color = kBackground;
        panel_ = &imageBox("Panel", {380, 120, 520, 480});
        style(*panel_->getComponent<Image>(), kPanel, 28, 28);
        SceneObject& title = box("Title", {0, 36, 520, 60}, panel_);
        auto& titleText = title.addComponent<Text>();
        titleText.text = "LANEWAY";
        titleText.fontSize = 48;
        titleText.bold = true;
        titleText.color = Color::white();
        titleText.alignment = TextAlignment::MiddleCenter;
        play_ = &button("Play", "PLAY", 140, kOrange);
        button("Garage", "GARAGE", 236, kBlue);
        button("Settings", "SETTINGS", 332, {0.30f, 0.34f, 0.46f, 1});
    }
    // With the anchors on the parent's opposite corners, size is added to the parent's own size.
    // Callers pass a box of zeros, so the object fills its parent exactly.
    SceneObject& stretch(SceneObject& o) {
        auto& rt = *o.getComponent<RectTransform>();
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        return o;
    }
    static void style(Image& image, Color colour, float radius, float shadowSoftness) {
        image.color = colour;
        image.cornerRadius = radius;
        image.shadowColor = {0, 0, 0, 0.5f};
        // The shadow drops by a third of its softness, so it shows mostly below: about 9.3 units
        // for the panel and 3.3 for a button.
        image.shadowOffset = {0, shadowSoftness / 3};
        image.shadowSoftness = shadowSoftness;
    }
    SceneObject& button(const std::string& name, const std::string& caption, float y, Color colour) {
        SceneObject& b = imageBox(name, {80, y, 360, 72}, panel_);
        style(*b.getComponent<Image>(), colour, 18, 10);
        // Without a fade the pressed colour is there at once, so a single frame after the press is
        // enough before taking a picture.
        b.addComponent<Button>().colors.fadeDuration = 0;
        SceneObject& label = stretch(box("Label", {0, 0, 0, 0}, &b));
        auto& text = label.addComponent<Text>();
        text.text = caption;
        text.fontSize = 30;
        text.bold = true;
        text.color = Color::white();
        text.alignment = TextAlignment::MiddleCenter;
        // The label covers its whole button, so it is kept out of hit testing and leaves the press
        // to the button's image.
        text.raycastTarget = false;
        return b;
    }

    // Where the object is drawn at this window size.
    UiElement elementOf(const SceneObject& object) const {
        // The layout is worked out for the window being drawn, which may differ from the 1280 x
        // 720 that input uses: Play's left edge is at 460 there but at 690 in a window 1920 wide.
        const Vector2 size{static_cast<float>(size_.width), static_cast<float>(size_.height)};
        for (const UiElement& e : layoutCanvases(scene, size, false))
            if (e.object == &object) return e;
        // FAIL returns without a value and cannot be used in a function that returns one, so the
        // failure is recorded and an empty element handed back.
        ADD_FAILURE() << object.name() << " is not laid out";
        return {};
    }
    Rect pixelsOf(const SceneObject& object) const { return elementOf(object).rect; }
    // The screen's point for a position given in canvas units (the menu is 1280 x 720 of them).
    Vector2 inputPoint(const SceneObject& object, Vector2 fraction) const {
        // fraction runs from 0 to 1 across the object, so {0.5, 0.5} is its centre.
        const Rect r = object.getComponent<RectTransform>()->screenRect();
        return {r.x + r.width * fraction.x, r.y + r.height * fraction.y};
    }

    // Renders the scene once, reads the frame back and saves it, for example as
    // ui-menu-1280x720.png. The size in the name keeps the runs at different sizes apart; drawing
    // again with the same name and size replaces the file.
    Picture draw(const std::string& name) {
        service_->renderOnce(scene);
        Picture picture = display_->readFrame();
        const char* folder = std::getenv("LANEWAY_TEST_TMP");
        const std::filesystem::path file = std::filesystem::path(folder ? folder : "/tmp") /
                                           ("ui-" + name + "-" + std::to_string(picture.width) + "x" +
                                            std::to_string(picture.height) + ".png");
        std::filesystem::create_directories(file.parent_path());
        picture.savePng(file);  // for people to look at
        return picture;
    }

    WindowSize size_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<RenderService> service_;
    // Both point at objects the scene owns. buildMenu must set panel_ before it calls button,
    // because box puts an object with a null parent straight on the canvas.
    SceneObject* panel_ = nullptr;
    SceneObject* play_ = nullptr;
};

// Repeats its tests for each size in the list below. gtest sets the parameter before it creates
// the fixture, so the constructor can already read it.
class Screenshot : public MenuScreenshot, public testing::WithParamInterface<WindowSize> {
protected:
    Screenshot() : MenuScreenshot(GetParam()) {}
};

TEST_P(Screenshot, LabelsAreWrittenInTheirRectanglesCrisplyAtTheWindowsPixelSize) {
    const Picture picture = draw("menu");
    const UiElement label = elementOf(*play_->findChild("Label"));
    const int white = countIn(picture, label.rect, isTextWhite);
    // Glyphs rasterised at the shown size land texel for pixel: the label's solid white pixels are the
    // solid texels of its glyphs. Glyphs stretched from another size would be blurred or resized.
    const Font& font = Fonts::atlas(true)->font();
    // The font size is scaled and rounded to whole pixels: 30 at 1280 x 720, 45 at 1920 x 1080 and
    // 20 at 854 x 480.
    const float pixelSize = std::round(30 * label.scale);
    int solidTexels = 0;
    // A texel counts as solid from 227 of 255, a coverage of 0.89. White blended over the button's
    // orange then has a blue of 0.10 + 0.90 x 0.89 = 0.90, which is the limit in isTextWhite.
    for (char32_t c : std::u32string_view(U"PLAY"))
        for (std::uint8_t coverage : font.render(c, pixelSize).coverage) solidTexels += coverage >= 227 ? 1 : 0;
    // Keeps the next check from passing on two counts that are both close to zero.
    EXPECT_GT(white, 100);
    EXPECT_NEAR(white, solidTexels, solidTexels * 0.03) << "at " << pixelSize << " pixels";
}

TEST_P(Screenshot, APressedButtonIsDrawnInItsPressedColourUntilReleased) {
    const Rect button = pixelsOf(*play_);
    // The sample lies left of the centred label and, at half height, clear of the round corners:
    // 460 + 28.8 gives column 488 in the 1280 window.
    const int x = static_cast<int>(button.x + button.width * 0.08f), y = static_cast<int>(button.center().y);
    const Color pressedTint = play_->getComponent<Button>()->colors.pressedColor;
    const Vector2 finger = inputPoint(*play_, {0.5f, 0.5f});
    press(finger);
    const Color pressed = draw("pressed").at(x, y);
    release(finger);
    const Color released = draw("released").at(x, y);
    // The state's colour multiplies the image's own colour channel by channel, so the expected
    // value is their product.
    EXPECT_TRUE(near(pressed, kOrange * pressedTint)) << pressed.r << " " << pressed.g << " " << pressed.b;
    EXPECT_FALSE(near(pressed, released));
    // Released under the mouse it is highlighted, which is nearly its normal colour.
    EXPECT_TRUE(near(released, kOrange * play_->getComponent<Button>()->colors.highlightedColor));
}

TEST_P(Screenshot, CornersAreRoundAndPanelsCastASoftShadowBelow) {
    const Picture picture = draw("menu");
    const Rect button = pixelsOf(*play_);
    const Rect panel = pixelsOf(*panel_);
    // One pixel in from the rectangle's corner is still outside the rounding, so the panel shows
    // there. The button's shadow may darken it, hence the wider tolerance.
    EXPECT_TRUE(near(picture.at(static_cast<int>(button.x) + 1, static_cast<int>(button.y) + 1), kPanel, 0.1f));
    // The same column at half height is on the straight side, so it has the button's colour.
    EXPECT_TRUE(near(picture.at(static_cast<int>(button.x) + 1, static_cast<int>(button.center().y)), kOrange));
    const int midX = static_cast<int>(panel.center().x);
    // Two pixels below the panel the backdrop must be visibly darker: its channels add up to 0.31,
    // and the sum here has to stay under 0.28.
    const Color underPanel = picture.at(midX, static_cast<int>(panel.yMax()) + 2);
    // A fifth of the panel's height is 96 units, well past the shadow's softness of 28 and offset
    // of 9.3.
    const Color farBelow = picture.at(midX, static_cast<int>(panel.yMax() + panel.height * 0.2f));
    EXPECT_LT(underPanel.r + underPanel.g + underPanel.b, kBackground.r + kBackground.g + kBackground.b - 0.03f);
    EXPECT_TRUE(near(farBelow, kBackground, 0.01f));
}

// The sizes give scales of 1, 1.5 and about two thirds, and each test's name ends in its size,
// such as 1920x1080.
INSTANTIATE_TEST_SUITE_P(WindowSizes, Screenshot,
                         testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{854, 480}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(MenuScreenshot, PicturesAreDrawnAndUploadedAgainWhenTheirPixelsChange) {
    // The test keeps its own share of the picture so it can change the pixels while the image
    // still holds the same object. The second draw turns green only if the new pixels reach the
    // texture.
    auto picture = std::make_shared<UiPicture>(2, 2, solidPixels(Color::red(), 4));
    SceneObject& badge = imageBox("Badge", {20, 20, 100, 100});
    badge.getComponent<Image>()->setPicture(picture);
    // (70, 70) is the middle of the badge, 20 + 50 each way.
    EXPECT_TRUE(near(draw("picture").at(70, 70), Color::red()));
    picture->replacePixels(2, 2, solidPixels(Color::green(), 4));
    EXPECT_TRUE(near(draw("picture").at(70, 70), Color::green()));
}

TEST_F(MenuScreenshot, ASecondDisplayGetsTheUserInterfaceToo) {
    // With the first display drawn beforehand, the second service starts on a scene that another
    // OpenGL context has already shown.
    draw("menu");
    auto second = Display::openOffscreen(size_.width, size_.height);
    ASSERT_TRUE(second);
    // Declared after the display it uses, so it is destroyed before it.
    RenderService secondService(*second);
    secondService.renderOnce(scene);
    const Rect button = pixelsOf(*play_);
    EXPECT_TRUE(near(second->readFrame().at(static_cast<int>(button.x) + 20, static_cast<int>(button.center().y)), kOrange));
}

// Each number of the dial's scale shows in its own box, and nothing of that colour lies between them.
TEST_F(MenuScreenshot, TheSpeedometerNumbersAreOnScreenWhereTheirTicksAre) {
    auto& dial = box("Dial", {20, 20, 220, 220}).addComponent<DialGauge>();
    dial.scaleTop = 200;
    // Steps of 40 up to 200 give the six numbers 0, 40, 80, 120, 160 and 200.
    dial.majorStep = 40;
    dial.labelColor = Color{1, 0, 1, 1};
    dial.setValue(0.5f);  // the needle straight up, between two numbers
    // The wide tolerance also takes in the softer edges of the digits.
    const auto magenta = [](Color c) { return near(c, Color{1, 0, 1, 1}, 0.25f); };
    const Picture shot = draw("dial-numbers");
    const std::vector<DialLabel> labels = dial.labels({20, 20, 220, 220});
    ASSERT_EQ(labels.size(), 6u);
    int inside = 0;
    for (const DialLabel& label : labels) {
        // Two pixels of margin allow for glyph edges that reach just past their box.
        const Rect around{label.box.x - 2, label.box.y - 2, label.box.width + 4, label.box.height + 4};
        const int count = countIn(shot, around, magenta);
        EXPECT_GT(count, 8) << label.text;
        inside += count;
    }
    // Equality works both ways: a stray magenta pixel would raise the total, and overlapping boxes
    // would raise the sum.
    EXPECT_EQ(countIn(shot, {20, 20, 220, 220}, magenta), inside) << "no number outside its box";
}

// Pure colours keep their value through any gamma curve.
TEST_F(MenuScreenshot, TheSpeedometerNeedleAndTheMinimapDotsMoveOnScreen) {
    auto& dial = box("Dial", {20, 20, 200, 200}).addComponent<DialGauge>();
    dial.needleColor = Color::green();
    const auto green = [](Color c) { return near(c, Color::green(), 0.1f); };
    // The needle's upper half: the hub at the centre stays out of both regions.
    const Rect upperLeft{30, 30, 80, 80}, upperRight{130, 30, 80, 80};
    // Half the scale points straight up, so a quarter leans into the left region and three
    // quarters into the right one. The dial's centre is (120, 120), and both regions stop 10
    // pixels short of it.
    dial.setValue(0.25f);
    Picture slow = draw("dial-slow");
    EXPECT_GT(countIn(slow, upperLeft, green), 40);
    EXPECT_EQ(countIn(slow, upperRight, green), 0);
    dial.setValue(0.75f);
    Picture fast = draw("dial-fast");
    EXPECT_EQ(countIn(fast, upperLeft, green), 0);
    EXPECT_GT(countIn(fast, upperRight, green), 40);

    auto& map = box("Map", {20, 480, 200, 200}).addComponent<MiniMap>();
    map.setTrack({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const Color magenta{1, 0, 1, 1};
    const auto dotColour = [&](Color c) { return near(c, magenta, 0.1f); };
    const Rect mapLeft{20, 480, 100, 200}, mapRight{120, 480, 100, 200};
    // The track is 100 wide with its middle at 50, so a dot at x = 10 falls in the map's left half
    // and one at 90 in the right. Setting the dots again replaces the earlier ones, which is why
    // the left half must be empty afterwards.
    map.setDots({{{10, 50}, magenta, 1}});
    Picture west = draw("minimap-west");
    EXPECT_GT(countIn(west, mapLeft, dotColour), 40);
    EXPECT_EQ(countIn(west, mapRight, dotColour), 0);
    map.setDots({{{90, 50}, magenta, 1}});
    Picture east = draw("minimap-east");
    EXPECT_EQ(countIn(east, mapLeft, dotColour), 0);
    EXPECT_GT(countIn(east, mapRight, dotColour), 40);
}

}  // namespace
