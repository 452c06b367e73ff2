/*
 * Passes a click or submit on to the owning dropdown: a negative index closes the list, any other
 * is chosen.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_COMPONENT(DropdownItem) {
    t.inherits<Selectable>();
    t.field("owner", &DropdownItem::owner);
    t.field("index", &DropdownItem::index);
}

void DropdownItem::submit() {
    if (!owner) return;
    if (index < 0) owner->hide();
    else owner->choose(index);
}

}  // namespace engine
