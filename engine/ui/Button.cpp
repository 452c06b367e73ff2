/*
 * Funnels pointer clicks, submit and the registered operation into Press, which checks
 * isInteractable before it runs the click list.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"

namespace engine {

LANEWAY_COMPONENT(Button) {
    t.inherits<Selectable>();
    t.field("onClick", &Button::onClick);
    t.field("back", &Button::back);
    t.operation("Press", &Button::Press);
}

void Button::Press() {
    if (isInteractable()) invokeAll(onClick, object().path());
}

}  // namespace engine
