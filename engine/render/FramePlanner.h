#pragma once
// The CPU half of drawing a frame, with no GL: places every renderer and trail once per frame (world
// matrix and box), then picks what each view sees into a draw queue. Meshes built in pieces are
// culled piece by piece; detailed meshes small on screen are drawn from a coarse copy.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/FarMeshes.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// Where a camera sees shadows: its view, up to reach from its eye, lit from towardsSun.
struct ShadowReceivers {
    Frustum view;
    Vector3 towardsSun;
    float reach;
};

class FramePlanner {
public:
    void place(RenderWorld& world);
    const std::vector<FrameObject>& objects() const { return objects_; }
    // Opaque, decal and blended draws of what the camera sees.
    void queueCamera(const Camera& camera, const Frustum& frustum, Vector3 eye, DrawQueue& queue) const;
    // Opaque surfaces of shadow casters inside the sun's view; casters away from eye, or only a few
    // texels of size texelWorld (metres) across, cast from their coarse copies. Given receivers,
    // casters whose shadows cannot fall where the camera sees shadows are left out.
    void queueShadowCasters(const Frustum& sunView, Vector3 eye, DrawQueue& queue, float texelWorld = 0,
                            const ShadowReceivers* receivers = nullptr) const;

private:
    void placeRenderers(RenderWorld& world);
    void placeTrails(RenderWorld& world);
    // The sub-meshes (or the one piece) of a renderer's object; the shadow pass takes opaque ones only.
    void queueSurfaces(const FrameObject& o, const Mesh& mesh, std::uint32_t index, float distance, bool shadowPass,
                       DrawQueue& queue) const;
    std::vector<FrameObject> objects_;
    mutable FarMeshes farMeshes_;  // made when first seen small
};

}  // namespace engine
