#pragma once
// Lays out every canvas of a scene for a window size: the rectangle of each active widget object in
// window pixels, with the alpha and the pointer blocking of the canvas groups above it, in drawing
// order (canvases by sortOrder, then each tree depth first, parents before children; open modal
// dialogs last, in that same order among themselves).
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class RectTransform;

struct UiElement {
    SceneObject* object = nullptr;
    RectTransform* rectTransform = nullptr;  // nullptr: fills its parent
    Rect rect;
    float scale = 1;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool modal = false;  // inside an open modal dialog: laid out after every other canvas
};

// The platform's safe-area margins, scaled to a layout of that pixel size.
SafeAreaInsets safeAreaIn(Vector2 screenPixels);

// When `recordOnWidgets` is set, each RectTransform keeps its rectangle (the layout the pointer uses).
std::vector<UiElement> layoutCanvases(const Scene& scene, Vector2 screenPixels, bool recordOnWidgets);

}  // namespace engine
