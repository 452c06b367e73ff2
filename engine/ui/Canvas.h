#pragma once
// The root of a screen-space user interface. Its children are laid out in canvas units: a reference
// size (1280 x 720) scaled to the window by a factor between the width ratio and the height ratio
// (matchWidthOrHeight 0 follows the width, 1 the height, 0.5 the geometric mean of the two).
// Canvases with a higher sortOrder are drawn over, and hit before, the others.
// A canvas that fits the safe area (the default) lays its children out inside the margins screen
// cut-outs leave, as the platform reports them; one that does not covers the whole window.
#include "engine/core/Component.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas : public Component {
public:
    Vector2 referenceSize{1280, 720};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;
    // The whole reference area stays on screen, centred, at the largest scale that fits (a layout in
    // reference coordinates then works on any screen shape); matchWidthOrHeight is not used then.
    bool fitReference = false;
    bool fitSafeArea = true;

    // Window pixels per canvas unit, for an area of that size.
    float scaleFor(Vector2 areaPixels) const;
    // Where the children go, in window pixels: the window, less the insets when fitting the safe area,
    // and within that the centred reference area when fitting the reference.
    Rect rectFor(Vector2 screenPixels, const SafeAreaInsets& insets = {}) const;
};

}  // namespace engine
