#pragma once
// Base of the controls (Button, Slider, Toggle, Dropdown): the interactable flag, the colour block
// that tints the target graphic (its own graphic when none is named) by state, and the hooks that
// keyboard and gamepad navigation use. States: disabled (not interactable, or a canvas group says
// so), else pressed (a pointer is down on it), else selected (the navigation's current control), else
// highlighted (the mouse is over it), else normal.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool isInteractable() const;
    SelectionState state() const;
    bool isSelected() const { return selected_; }
    // Set by the scene's user interface, which keeps one selected control.
    void markSelected(bool selected) { selected_ = selected; }

    // Enter or gamepad A on the selected control.
    virtual void submit() {}
    // An arrow or the stick on the selected control; true when the control used it (a slider moving).
    virtual bool handleMove(Vector2 /*direction*/) { return false; }
    // Escape or gamepad B activates the topmost control that says yes.
    virtual bool isBackAction() const { return false; }

    // Fades the target graphic's tint towards the colour of the current state.
    void updateTint(float unscaledDeltaTime);

    void onPointerDown(const PointerEvent&) override { pressed_ = true; }
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }
    void onPointerEnter() override { hovered_ = true; }
    void onPointerExit() override { hovered_ = false; }
    void onDisable() override;

protected:
    Graphic* graphic() const;

private:
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
    bool tinted_ = false;
    Color fadeFrom_;
    Color fadeTo_;
    float fadeElapsed_ = 0;
};

}  // namespace engine
