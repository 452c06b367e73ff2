/*
 * Copies one integer preference into a toggle when the component is enabled and writes the
 * toggle's state back when Store runs; without a Toggle on the object both do nothing.
 */
#include "game/flow/PreferenceToggle.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Toggle.h"

LANEWAY_COMPONENT(PreferenceToggle) {
    t.field("key", &PreferenceToggle::key);
    t.field("defaultOn", &PreferenceToggle::defaultOn);
    t.operation("Store", &PreferenceToggle::Store);
}

void PreferenceToggle::onEnable() {
    if (auto* toggle = object().getComponent<engine::Toggle>())
        toggle->setIsOnWithoutNotify(engine::preferences().getInt(key, defaultOn ? 1 : 0) != 0);
}

void PreferenceToggle::Store() {
    if (auto* toggle = object().getComponent<engine::Toggle>()) engine::preferences().setInt(key, toggle->isOn() ? 1 : 0);
}
