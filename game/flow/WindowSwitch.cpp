/*
 * Each operation sets the active state of the very object the component sits on, and Toggle sets
 * the opposite of what activeSelf reports, so no window reference is needed.
 */
#include "game/flow/WindowSwitch.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

LANEWAY_COMPONENT(WindowSwitch) {
    t.operation("Show", &WindowSwitch::Show);
    t.operation("Hide", &WindowSwitch::Hide);
    t.operation("Toggle", &WindowSwitch::Toggle);
}

void WindowSwitch::Show() { object().setActive(true); }
void WindowSwitch::Hide() { object().setActive(false); }
void WindowSwitch::Toggle() { object().setActive(!object().activeSelf()); }
