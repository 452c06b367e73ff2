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
    bool fitSafeArea = true;

    // Window pixels per canvas unit.
    float scaleFor(Vector2 screenPixels) const;
    // The canvas rectangle in window pixels: the whole window.
    static Rect screenRect(Vector2 screenPixels) { return {0, 0, screenPixels.x, screenPixels.y}; }
    // Where the children go: the window less the insets (in the same pixels) when fitting the safe area.
    Rect layoutRect(Vector2 screenPixels, const SafeAreaInsets& insets) const;
};

}  // namespace engine
