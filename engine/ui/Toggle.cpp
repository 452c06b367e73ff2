/*
 * Keeps an on/off state and the graphic that shows it in step. Taps and submit reach setIsOn
 * through flip, which ignores them while the control is not interactable; code that calls setIsOn
 * directly skips that check.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldCodec.h"

namespace engine {

// Toggle's friend, so the registration below can name the private isOn_.
struct ToggleFields {
    static constexpr bool Toggle::*isOn = &Toggle::isOn_;
};

LANEWAY_COMPONENT(Toggle) {
    t.inherits<Selectable>();
    t.field("isOn", ToggleFields::isOn);
    t.field("onValueChanged", &Toggle::onValueChanged);
    t.field("graphic", &Toggle::graphic);
    t.operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // Stored and shown before the listeners run, so one that sets the same value again stops at
    // the check above.
    setIsOnWithoutNotify(on);
    invokeAll(onValueChanged, object().path(), on ? 1 : 0);
}

void Toggle::flip() {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::showState() {
    if (graphic) graphic->setEnabled(isOn_);
}

}  // namespace engine
