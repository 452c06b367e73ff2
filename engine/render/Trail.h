#pragma once
// A flat strip left behind by a moving object (skid marks): a new cross-section every time the
// object has moved minVertexDistance, lying across its up axis. The strip is kept in world space, so
// it stays where it was drawn when the object stops or is detached; with maxPoints reached the
// oldest part is dropped.
//
// Registered as "Trail": width, minVertexDistance, maxPoints, lift (height above the object),
// material (material name), emitting (bool). Operation: Clear. Property: pointCount.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"

namespace engine {

class Trail : public Component, public RenderListEntry {
public:
    float width = 0.25f;
    float minVertexDistance = 0.15f;
    int maxPoints = 400;
    float lift = 0.02f;
    Resource<Material> material;
    bool emitting = true;

    void Clear();
    int pointCount() const { return static_cast<int>(points_.size()); }
    // The strip in world coordinates, rebuilt when points were added; null while too short to show.
    Mesh* geometry();
    // Adds a cross-section at the current pose when the object has moved far enough.
    void sample();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    struct Point {
        Vector3 position;
        Vector3 side;  // half the width, across the strip
        Vector3 up;
    };

    std::vector<Point> points_;  // oldest first
    std::shared_ptr<Mesh> mesh_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> submeshes_{1};
    bool dirty_ = false;
};

}  // namespace engine
