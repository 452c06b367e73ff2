/*
 * Derives a control's state from its flags and fades its graphic's tint to match. The pointer
 * hooks and markSelected only set flags; updateTint reads them through state and needs a call each
 * frame to advance the fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

LANEWAY_COMPONENT(Selectable) {
    t.field("interactable", &Selectable::interactable);
    t.field("colors", &Selectable::colors);
    t.field("targetGraphic", &Selectable::targetGraphic);
}

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(object());
}

SelectionState Selectable::state() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::graphic() const { return targetGraphic ? targetGraphic.get() : object().getComponent<Graphic>(); }

void Selectable::updateTint(float dt) {
    Graphic* g = graphic();
    if (!g) return;
    const Color target = colors.tintFor(state());
    if (!tinted_) {
        // The first look is the state's colour at once, not a fade from white.
        tinted_ = true;
        fadeFrom_ = fadeTo_ = target;
        fadeElapsed_ = colors.fadeDuration;
    } else if (target != fadeTo_) {
        // Starts from the tint now showing, so a state change in the middle of a fade causes no
        // jump.
        fadeFrom_ = g->tint();
        fadeTo_ = target;
        fadeElapsed_ = 0;
    }
    fadeElapsed_ += dt;
    // A fade duration of zero or less goes straight to the target without dividing by it.
    const float t = colors.fadeDuration > 0 ? fadeElapsed_ / colors.fadeDuration : 1.0f;
    g->setTint(lerp(fadeFrom_, fadeTo_, t));
}

// A disabled component gets no release or exit event, so these flags would otherwise still be set
// when it is enabled again.
void Selectable::onDisable() {
    pressed_ = false;
    hovered_ = false;
}

}  // namespace engine
