#pragma once
// Where a widget sits inside its parent's rectangle. Coordinates are canvas units (the canvas's
// reference size, scaled to the window), x to the right and y downwards; (0, 0) is the top-left.
//   anchorMin, anchorMax  corners of the anchor box, as fractions of the parent (0..1)
//   pivot                 the point of the widget that `position` places, as fractions of its size
//   position              offset of the pivot from the anchor box's point under the pivot
//   size                  size added to the anchor box (the whole size when both anchors are equal)
//   rotation              degrees clockwise about the pivot; turns this widget's picture only
// An object without one fills its parent's rectangle.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100, 100};
    float rotation = 0;

    // This widget's rectangle in window pixels, given its parent's and the canvas scale.
    Rect place(const Rect& parentPixels, float scale) const;

    // Where the last layout for input put it (window pixels) and the scale it used.
    const Rect& screenRect() const { return screenRect_; }
    float canvasScale() const { return canvasScale_; }
    void setLayoutResult(const Rect& pixels, float scale) {
        screenRect_ = pixels;
        canvasScale_ = scale;
    }

private:
    Rect screenRect_;
    float canvasScale_ = 1;
};

}  // namespace engine
