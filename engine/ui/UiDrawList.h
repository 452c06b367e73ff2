#pragma once
// The triangles of one frame's user interface in window pixels, grouped into runs that share a
// texture. Widgets append to it; the overlay pass hands it to the GPU in one go.
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiTextureSource.h"

namespace engine {

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UiDrawRun {
    const UiTextureSource* texture = nullptr;  // nullptr: plain colour
    int firstVertex = 0;
    int vertexCount = 0;
};

class UiDrawList {
public:
    // A rectangle, turned `rotation` degrees clockwise about `pivot` (window pixels).
    void addRect(const Rect& rect, const Rect& uv, Color color, const UiTextureSource* texture, float rotation = 0,
                 Vector2 pivot = {});
    void clear();

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawRun>& runs() const { return runs_; }

private:
    void addQuad(const std::array<Vector2, 4>& corners, const Rect& uv, Color color, const UiTextureSource* texture);

    std::vector<UiVertex> vertices_;
    std::vector<UiDrawRun> runs_;
};

}  // namespace engine
