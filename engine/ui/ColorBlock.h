#pragma once
// The colours a control's graphic is tinted with in each state, times the multiplier, faded over
// fadeDuration seconds (real time, so menus stay lively while the game is paused).
#include "engine/math/Color.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    Color tintFor(SelectionState state) const;
};

}  // namespace engine
