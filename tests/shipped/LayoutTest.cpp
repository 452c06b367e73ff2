// The shipped scenes' screens at three shapes (a 16:9 monitor, a 19.5:9 phone, a 4:3 tablet): every
// control is on screen and can be reached, the control sets of different canvases keep apart, and
// labels fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiLayout.h"
#include "tests/shipped/ShippedScenes.h"

namespace {

struct Screen {
    const char* name;
    engine::Vector2 pixels;
};
const Screen kScreens[] = {{"1280x720", {1280, 720}}, {"2340x1080", {2340, 1080}}, {"1024x768", {1024, 768}}};

const engine::Canvas* canvasOf(const engine::SceneObject& object) {
    for (const engine::SceneObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->getComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

bool interactive(const engine::UiElement& element) {
    if (element.alpha < 0.05f || !element.blocksRaycasts) return false;
    for (const auto& component : element.object->components()) {
        if (!component->enabled() || !dynamic_cast<engine::PointerHandler*>(component.get())) continue;
        auto* selectable = dynamic_cast<engine::Selectable*>(component.get());
        if (!selectable || selectable->interactable) return true;
    }
    return false;
}

// Something a player sees: a graphic that draws (a text with letters, an image that is not clear).
bool drawsSomething(const engine::UiElement& element) {
    if (element.alpha < 0.05f) return false;
    for (const auto& component : element.object->components()) {
        auto* graphic = dynamic_cast<engine::Graphic*>(component.get());
        if (!graphic || !graphic->enabled() || graphic->color.a < 0.05f) continue;
        auto* text = dynamic_cast<engine::Text*>(graphic);
        if (!text || !text->text.empty()) return true;
    }
    return false;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

std::string where(const engine::UiElement& element, const Screen& screen) {
    return std::string(screen.name) + " \"" + element.object->path() + "\"";
}

std::vector<std::string> layoutFaults(const engine::Scene& scene, const Screen& screen) {
    const auto elements = engine::layoutCanvases(scene, screen.pixels, false);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const engine::UiElement& control = elements[i];
        if (!interactive(control)) continue;
        const engine::Canvas* own = canvasOf(*control.object);
        if (!engine::Rect{0, 0, screen.pixels.x, screen.pixels.y}.contains(control.rect.center())) {
            faults.push_back(where(control, screen) + " is off the screen");
            continue;
        }
        for (std::size_t j = 0; j < elements.size(); ++j) {
            const engine::UiElement& other = elements[j];
            if (j <= i || canvasOf(*other.object) == own) continue;
            // One fault per control: what covers it first.
            if (drawsSomething(other) && other.rect.contains(control.rect.center())) {
                faults.push_back(where(control, screen) + " is covered by \"" + other.object->path() + "\"");
                break;
            }
            if (interactive(other) && overlap(control.rect, other.rect)) {
                faults.push_back(where(control, screen) + " overlaps the control \"" + other.object->path() + "\"");
                break;
            }
        }
    }
    return faults;
}

std::vector<std::string> overflowingTexts(const engine::Scene& scene, const Screen& screen) {
    std::vector<std::string> faults;
    for (const engine::UiElement& element : engine::layoutCanvases(scene, screen.pixels, false)) {
        auto* text = element.object->getComponent<engine::Text>();
        if (!text || !text->enabled() || text->text.empty() || element.alpha < 0.05f) continue;
        engine::GlyphAtlas* atlas = engine::Fonts::atlas(text->bold);
        if (!atlas) continue;
        const float pixelSize = std::round(text->fontSize * element.scale);
        const auto laid = engine::layoutText(atlas->font(), text->text, element.rect,
                                             {pixelSize, text->alignment, text->lineSpacing, text->wrap});
        float widest = 0;
        for (float width : laid.lineWidths) widest = std::max(widest, width);
        // A pixel of slack for rounding; a line's height may reach a little past a tight box.
        if (widest > element.rect.width + 1 || laid.height > element.rect.height + 0.25f * pixelSize)
            faults.push_back(where(element, screen) + " \"" + text->text + "\" needs " + std::to_string(widest) + "x" +
                             std::to_string(laid.height) + " in " + std::to_string(element.rect.width) + "x" +
                             std::to_string(element.rect.height));
    }
    return faults;
}

// While driving or walking, every control on screen is a thumb target: at least 9 mm on a 6-inch
// 2340x1080 phone (400 dpi), 142 pixels on its shorter side.
constexpr float kThumbPixels = 142;

bool playScene(const std::string& name) {
    return name.rfind("Race", 0) == 0 || name.rfind("FreeDrive", 0) == 0 || name == "DriveTest";
}

std::vector<std::string> smallThumbTargets(const engine::Scene& scene) {
    const Screen& phone = kScreens[1];
    std::vector<std::string> faults;
    for (const engine::UiElement& element : engine::layoutCanvases(scene, phone.pixels, false)) {
        if (!interactive(element)) continue;
        const float shorter = std::min(element.rect.width, element.rect.height);
        if (shorter < kThumbPixels) faults.push_back(where(element, phone) + " is " + std::to_string(shorter) + " pixels");
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

}  // namespace

class ShippedLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLayout, ControlsAreUncoveredAndTextsFitAtEveryScreenShape) {
    // Three seconds in: races have their cars, their on-screen controls and their first standings, and
    // free drive's loading overlay has gone (its last tick comes at 2.5 s).
    const shipped::PlayedScene played = shipped::play(GetParam(), 3);
    ASSERT_TRUE(played.loaded) << played.log;
    for (const Screen& screen : kScreens) {
        const auto covered = layoutFaults(played.engine->scene(), screen);
        EXPECT_TRUE(covered.empty()) << joined(covered);
        const auto overflowing = overflowingTexts(played.engine->scene(), screen);
        EXPECT_TRUE(overflowing.empty()) << joined(overflowing);
    }
    if (playScene(GetParam())) {
        const auto small = smallThumbTargets(played.engine->scene());
        EXPECT_TRUE(small.empty()) << joined(small);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ShippedLayout, ::testing::ValuesIn(shipped::sceneNames()),
                         [](const auto& info) { return info.param; });
