#pragma once
// Draws a mesh with one shared material per sub-mesh. The mesh comes from, in this order: setMesh()
// by code, the named mesh in the resource store, or the authored parts.
//
// Registered as "MeshRenderer": parts (list of MeshPart), mesh (mesh name), materials (list of
// material names), castShadows (bool).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPart.h"
#include "engine/render/RenderList.h"

namespace engine {

class MeshRenderer : public Component, public RenderListEntry {
public:
    std::vector<MeshPart> parts;
    Resource<Mesh> mesh;
    // materials[i] colours sub-mesh i; sub-meshes past the end use the last one.
    std::vector<Resource<Material>> materials;
    bool castShadows = true;
    // Fine detail (window rows, lamp posts) that nobody sees from far away: sub-mesh i is not drawn
    // when the camera is farther than detailDistances[i] metres from the mesh's box (0 or past the
    // end of the list: always drawn). Set by code; not authored.
    std::vector<float> detailDistances;

    // Replaces the mesh from now on (generated geometry).
    void setMesh(std::shared_ptr<Mesh> replacement);
    // The mesh drawn, built on first use; null when there is none. No GL is involved.
    const std::shared_ptr<Mesh>& drawnMesh();
    // The material of sub-mesh index (the last one for later sub-meshes); null when there are none.
    Material* material(int index) const;

    // Every part within the ranges of MeshPart.h.
    void checkAuthored(const ReadContext& context) const override;
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<Mesh> resolved_;
};

}  // namespace engine
