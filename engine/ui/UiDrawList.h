#pragma once
// The triangles of one frame's user interface in window pixels, grouped into runs that share a
// texture. Widgets append to it; the overlay pass hands it to the GPU in one go, one draw call per
// run. Plain-colour quads ignore the texture, so they join whatever run is open: a menu of buttons
// and labels is one run per font, not two per button.
//
// Every quad also carries its own rectangle (unrotated, centred on the quad) so the fragment shader
// can cut rounded corners and anti-alias the edges from a distance field. The triangles reach a pixel
// (plus the soft edge) beyond the rectangle, so edge pixels that are only partly covered are drawn too.
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiTextureSource.h"

namespace engine {

struct UiVertex {
    Vector2 position;  // window pixels
    Vector2 uv;
    Color color;
    Vector2 local;     // from the rectangle's centre, before rotation (pixels)
    Vector2 halfSize;  // of the rectangle (pixels)
    float cornerRadius = 0;
    float softness = 0;
    float textured = 0;  // 1: colour x texture; 0: plain colour
};

// How a quad's rectangle is cut and turned; all lengths in window pixels.
struct UiQuadShape {
    float cornerRadius = 0;  // clamped to half the shorter side
    float softness = 0;      // width of a blurred edge (soft shadows); 0 is a crisp anti-aliased edge
    float rotation = 0;      // degrees clockwise about the pivot
    Vector2 pivot;
};

struct UiDrawRun {
    const UiTextureSource* texture = nullptr;  // nullptr: plain colours only
    int firstVertex = 0;
    int vertexCount = 0;
};

class UiDrawList {
public:
    // Nothing is added for an empty rectangle.
    void addRect(const Rect& rect, const Rect& uv, Color color, const UiTextureSource* texture,
                 const UiQuadShape& shape = {});
    void clear();

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawRun>& runs() const { return runs_; }

private:
    void appendRun(const UiTextureSource* texture);

    std::vector<UiVertex> vertices_;
    std::vector<UiDrawRun> runs_;
};

}  // namespace engine
