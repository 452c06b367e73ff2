#pragma once
// The user interface of one scene: the layout the pointer sees, hit tests, the selected control, and
// once per frame (before the physics steps) pointer routing, menu navigation and the controls' tints.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneService.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/MenuNavigator.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Selectable;

class UiScene : public SceneService {
public:
    explicit UiScene(Scene& scene) : scene_(scene) {}

    void update(const Input& input, float unscaledDeltaTime);
    // Lays the canvases out again for this window size (update does it first thing), unless nothing
    // the layout read has changed since the last one.
    void relayout(Vector2 screenPixels);

    const std::vector<UiElement>& elements() const { return elements_; }
    Vector2 screenSize() const { return screen_; }
    // The object of the topmost graphic that is a hit target at that point, or nullptr: the user
    // interface is hit before anything behind it.
    SceneObject* hitTest(Vector2 position) const;
    bool isPointerOverUi(Vector2 position) const { return hitTest(position) != nullptr; }
    // The centre of the object's rectangle in window pixels, where a finger would press it.
    std::optional<Vector2> touchPointOf(const SceneObject& object) const;

    Selectable* selected() const { return selected_.get(); }
    void select(Selectable* selectable);
    // The selected control wears a focus ring while keys or a gamepad chose it; a tap hides the ring.
    bool focusVisible() const { return focusVisible_ && selected_; }
    void showFocus(bool visible) { focusVisible_ = visible; }
    // A tap on the control's centre would reach it: it is laid out and no dialog or backdrop covers it.
    bool reaches(const Selectable& selectable) const;
    const PointerRouter& pointers() const { return router_; }

private:
    Scene& scene_;
    Vector2 screen_{1280, 720};
    std::vector<UiElement> elements_;
    LayoutInputs inputs_;
    PointerRouter router_;
    MenuNavigator navigator_;
    Ref<Selectable> selected_;
    bool focusVisible_ = false;
};

}  // namespace engine
