/*
 * Picks the colour for a control's state and applies the multiplier to it. The fade time is only
 * stored here; tintFor returns the final tint, not a step of the fade.
 */
#include "engine/ui/ColorBlock.h"

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_STRUCT(ColorBlock) {
    t.field("normalColor", &ColorBlock::normalColor);
    t.field("highlightedColor", &ColorBlock::highlightedColor);
    t.field("pressedColor", &ColorBlock::pressedColor);
    t.field("selectedColor", &ColorBlock::selectedColor);
    t.field("disabledColor", &ColorBlock::disabledColor);
    t.field("colorMultiplier", &ColorBlock::colorMultiplier);
    t.field("fadeDuration", &ColorBlock::fadeDuration);
}

Color ColorBlock::tintFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return highlightedColor * colorMultiplier;
        case SelectionState::Pressed: return pressedColor * colorMultiplier;
        case SelectionState::Selected: return selectedColor * colorMultiplier;
        case SelectionState::Disabled: return disabledColor * colorMultiplier;
        // Normal leaves the switch for the shared return below, which also gives any value outside
        // the enum the normal tint.
        case SelectionState::Normal: break;
    }
    return normalColor * colorMultiplier;
}

}  // namespace engine
