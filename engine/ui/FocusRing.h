#pragma once
// The ring drawn round the control that keys or a gamepad selected, above everything else, so a
// player without a pointer always sees where Enter will land.
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class UiScene;

struct FocusRingStyle {
    Color color{1.0f, 0.84f, 0.2f, 1};  // amber: stands out on the teal, orange and grey buttons alike
    float thickness = 3;                // reference pixels, scaled with the canvas
    float gap = 3;                      // between the control's edge and the ring
};

void paintFocusRing(const UiScene& ui, const std::vector<UiElement>& elements, UiDrawList& out,
                    const FocusRingStyle& style = {});

}  // namespace engine
