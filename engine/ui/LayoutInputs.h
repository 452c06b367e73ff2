#pragma once
// What a laid-out user interface was computed from: the enabled canvases, the shape of the object trees
// they sit in (their tree versions), the window size and its safe area, and the numbers of every canvas, rect transform
// and canvas group it read. When none of them has moved since, the layout still holds and need not be
// made again; cars, smoke and skid marks coming and going in other trees do not touch it.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class CanvasGroup;

class LayoutInputs {
public:
    // Remembers what this layout of the scene's canvases for that window size read.
    void capture(const Scene& scene, Vector2 screen, const std::vector<UiElement>& elements);
    bool changedSince(const Scene& scene, Vector2 screen) const;

private:
    template <class Visit>
    void forEachValue(Visit visit) const;
    bool valuesChanged() const;

    static std::vector<std::pair<const SceneObject*, std::uint64_t>> treesOf(const std::vector<const Canvas*>& canvases);
    static std::vector<const Canvas*> canvasesOf(const Scene& scene);

    bool captured_ = false;
    std::vector<std::pair<const SceneObject*, std::uint64_t>> trees_;
    Vector2 screen_;
    SafeAreaInsets insets_;
    std::vector<const Canvas*> canvases_;
    std::vector<const RectTransform*> rects_;
    std::vector<const CanvasGroup*> groups_;
    std::vector<float> values_;
};

}  // namespace engine
