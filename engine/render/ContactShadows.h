#pragma once
// Soft dark patches on the ground under the moving bodies nearest the camera (cars, traffic), for the
// quality levels that draw no shadow map: each body's footprint is the outline of its drawn meshes.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawQueue.h"

namespace engine {

class Scene;

struct ContactShadow {
    float centreX, centreZ, undersideY, reach;  // reach: how far below the underside the ground darkens
    float headingX, headingZ, halfLength, halfWidth;
};

class ContactShadows {
public:
    static constexpr int kMost = 8;          // the shader's array size
    static constexpr float kRange = 70;      // metres from the camera

    // The bodies nearest `eye`; objects are the frame's placed drawables.
    void gather(Scene& scene, const std::vector<FrameObject>& objects, Vector3 eye);
    void clear() { shadows_.clear(); }
    const std::vector<ContactShadow>& shadows() const { return shadows_; }
    // Whether any patch may darken something inside box: only surfaces drawn there need the shading.
    bool reaches(const Bounds& box) const;

private:
    std::vector<ContactShadow> shadows_;
};

}  // namespace engine
