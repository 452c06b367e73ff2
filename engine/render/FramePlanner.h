#pragma once
// The CPU half of drawing a frame, with no GL: places every renderer and trail once per frame (world
// matrix and box), then picks what each view sees into a draw queue.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderWorld.h"

namespace engine {

class FramePlanner {
public:
    void place(RenderWorld& world);
    const std::vector<FrameObject>& objects() const { return objects_; }
    // Opaque, decal and blended draws of what the camera sees.
    void queueCamera(const Camera& camera, const Frustum& frustum, Vector3 eye, DrawQueue& queue) const;
    // Opaque surfaces of shadow casters inside the sun's view.
    void queueShadowCasters(const Frustum& sunView, DrawQueue& queue) const;

private:
    void placeRenderers(RenderWorld& world);
    void placeTrails(RenderWorld& world);
    std::vector<FrameObject> objects_;
};

}  // namespace engine
