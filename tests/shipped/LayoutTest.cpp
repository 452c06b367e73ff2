// The shipped scenes' screens at three shapes (a 16:9 monitor, a 19.5:9 phone, a 4:3 tablet): every
// control is on screen and can be reached, the control sets of different canvases keep apart, and
// labels fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MenuNavigator.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiScene.h"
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

// Only the controls inside `within`, when given (behind an open dialog the rest is covered on purpose).
std::vector<std::string> layoutFaults(const engine::Scene& scene, const Screen& screen,
                                      const engine::SceneObject* within = nullptr) {
    const auto elements = engine::layoutCanvases(scene, screen.pixels, false);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const engine::UiElement& control = elements[i];
        if (!interactive(control)) continue;
        if (within && control.object != within && !control.object->isDescendantOf(*within)) continue;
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

namespace {

// One window or dialog of a shipped scene, opened as a player opens it: the buttons, by name, that
// lead there, each pressed as Enter presses it (the first active one of that name). With no buttons
// the panel is one the game opens by itself (the finish dialog at the end of a race): it is shown.
struct OpenedPanel {
    const char* scene;
    const char* panel;  // the object that is the open window
    std::vector<const char*> buttons;
    bool modal;  // nothing outside it takes a tap or the focus
};

const OpenedPanel kPanels[] = {
    {"StartGame", "Workshop", {"Customise Button"}, false},
    {"StartGame", "Paint Shop", {"Customise Button", "Paint Shop Button"}, false},
    {"StartGame", "Body Paint Window", {"Customise Button", "Paint Shop Button", "Body Paint Button"}, false},
    {"StartGame", "Glass Tint Window", {"Customise Button", "Paint Shop Button", "Glass Tint Button"}, false},
    {"StartGame", "Brake Calipers Window", {"Customise Button", "Paint Shop Button", "Brake Calipers Button"}, false},
    {"StartGame", "Rims Window", {"Customise Button", "Paint Shop Button", "Rims Button"}, false},
    {"StartGame", "Neon Light Window", {"Customise Button", "Paint Shop Button", "Neon Light Button"}, false},
    {"StartGame", "Glass Tint Confirm", {"Customise Button", "Paint Shop Button", "Glass Tint Button", "Glass Tint Swatch 3", "Glass Tint Buy"}, true},
    {"StartGame", "Upgrades Window", {"Customise Button", "Upgrades Button"}, false},
    {"StartGame", "Settings Window", {"Settings Button"}, true},
    {"StartGame", "Options", {"Settings Button", "Graphics Presets"}, true},
    {"StartGame", "About", {"About Button"}, true},
    {"StartGame", "Exit Dialog", {"Exit Button"}, true},
    {"StartGame", "Race Setup Window", {"Quick Race Button"}, true},
    {"StartGame", "Race Unlock Confirm", {"Quick Race Button", "Race Setup Next", "Race Setup Unlock"}, true},
    {"StartGame", "Collection", {"Collection Button"}, true},
    {"StartGame", "Exit Dialog", {"Collection Button", "Classic Quit Button"}, true},
    {"StartGame", "Car Confirm", {"Next Car", "Buy Car Button"}, true},
    {"StartGame", "Mode Choice", {"Play Button"}, false},
    {"StartGame", "Free Drive Panel", {"Play Button", "Free Drive Card"}, false},
    {"StartGame", "Race Panel", {"Play Button", "Race Card"}, false},
    {"StartGame", "Championship Panel", {"Play Button", "Championship Card"}, false},
    {"StartGame", "Buy Harbour Dialog", {"Play Button", "Free Drive Card", "Free Drive Next", "Harbour Buy"}, true},
    {"Race1", "Pause Panel", {"Pause Button"}, true},
    {"FreeDrive1", "Pause Window", {"Free Drive Pause Button"}, true},
    {"Race1", "Finish Dialog", {}, true},
};

void PrintTo(const OpenedPanel& opened, std::ostream* out) { *out << opened.scene << " " << opened.panel; }

engine::SceneObject* firstActive(const engine::Scene& scene, const std::string& name) {
    engine::SceneObject* found = nullptr;
    scene.forEachObject([&](engine::SceneObject& object) {
        if (!found && object.name() == name && object.activeInHierarchy()) found = &object;
    });
    return found;
}

void run(engine::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.runFrame(1.0f / 60);
}

// Every control the focus can reach from the first one with the four directions (a slider keeps
// left and right for its value).
std::set<engine::Selectable*> navigableFromTheFirst(const std::vector<engine::Selectable*>& reachable) {
    std::set<engine::Selectable*> seen;
    if (reachable.empty()) return seen;
    std::vector<engine::Selectable*> todo{reachable.front()};
    const engine::Vector2 directions[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    while (!todo.empty()) {
        engine::Selectable* at = todo.back();
        todo.pop_back();
        if (!seen.insert(at).second) continue;
        for (engine::Vector2 d : directions) {
            if (d.x != 0 && dynamic_cast<engine::Slider*>(at)) continue;
            if (engine::Selectable* next = engine::MenuNavigator::nextInDirection(reachable, *at, d)) todo.push_back(next);
        }
    }
    return seen;
}

std::vector<std::string> focusFaults(engine::Scene& scene, const engine::SceneObject& panel, bool modal, const Screen& screen) {
    engine::UiScene& ui = scene.service<engine::UiScene>();
    ui.relayout(screen.pixels);
    const std::vector<engine::Selectable*> reachable = engine::MenuNavigator::reachable(ui);
    const std::set<engine::Selectable*> navigable = navigableFromTheFirst(reachable);
    std::vector<std::string> faults;
    bool anyInside = false;
    for (engine::Selectable* s : reachable) {
        const bool inside = s->object().isDescendantOf(panel) || &s->object() == &panel;
        anyInside |= inside;
        const std::string name = std::string(screen.name) + " \"" + s->object().path() + "\"";
        if (!navigable.count(s)) faults.push_back(name + " cannot be reached with the arrows");
        if (modal && !inside) faults.push_back(name + " takes taps and focus behind the open dialog");
    }
    if (!anyInside) faults.push_back(std::string(screen.name) + ": no control of the panel can be reached");
    return faults;
}

}  // namespace

class ShippedPanel : public ::testing::TestWithParam<OpenedPanel> {};

TEST_P(ShippedPanel, OpenedThroughItsButtonsItsControlsAreUncoveredReachableWithKeysAndItsTextsFit) {
    const OpenedPanel& opened = GetParam();
    shipped::PlayedScene played = shipped::play(opened.scene, 3);
    ASSERT_TRUE(played.loaded) << played.log;
    engine::Scene& scene = played.engine->scene();
    // Enough coins that a buy button asks to confirm instead of saying there are too few; nothing is
    // paid until the player says yes.
    engine::preferences().setInt("Currency", 200000);
    for (const char* name : opened.buttons) {
        engine::SceneObject* button = firstActive(scene, name);
        ASSERT_TRUE(button) << "no active \"" << name << "\" on the way to " << opened.panel;
        auto* control = button->getComponent<engine::Selectable>();
        ASSERT_TRUE(control && control->isInteractable()) << "\"" << name << "\" cannot be pressed";
        control->submit();
        run(*played.engine, 20);
    }
    if (opened.buttons.empty()) {
        scene.forEachObject([&](engine::SceneObject& object) {
            if (object.name() == opened.panel) object.setActive(true);
        });
        run(*played.engine, 2);
    }
    engine::SceneObject* panel = firstActive(scene, opened.panel);
    ASSERT_TRUE(panel) << opened.panel << " did not open";
    for (const Screen& screen : kScreens) {
        const auto covered = layoutFaults(scene, screen, opened.modal ? panel : nullptr);
        EXPECT_TRUE(covered.empty()) << joined(covered);
        const auto overflowing = overflowingTexts(scene, screen);
        EXPECT_TRUE(overflowing.empty()) << joined(overflowing);
        const auto unfocusable = focusFaults(scene, *panel, opened.modal, screen);
        EXPECT_TRUE(unfocusable.empty()) << joined(unfocusable);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, ShippedPanel, ::testing::ValuesIn(kPanels), [](const auto& info) {
    std::string name = std::string(info.param.scene) + "_" + std::to_string(info.index) + "_" + info.param.panel;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});
