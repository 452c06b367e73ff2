/*
 * Chooses the mesh and materials a renderer draws with and keeps it in the scene's render list
 * while it is enabled. The mesh found by drawnMesh is kept, so later changes to parts or mesh have
 * no effect until setMesh is given null, which makes the next call look again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

LANEWAY_COMPONENT(MeshRenderer) {
    t.field("parts", &MeshRenderer::parts);
    t.field("mesh", &MeshRenderer::mesh);
    t.field("materials", &MeshRenderer::materials);
    t.field("castShadows", &MeshRenderer::castShadows);
}

void MeshRenderer::setMesh(std::shared_ptr<Mesh> replacement) { resolved_ = std::move(replacement); }

const std::shared_ptr<Mesh>& MeshRenderer::drawnMesh() {
    if (!resolved_) {
        if (!mesh.name().empty()) resolved_ = mesh.get();
        else if (!parts.empty()) resolved_ = meshFromParts(parts);
    }
    return resolved_;
}

Material* MeshRenderer::material(int index) const {
    if (materials.empty()) return nullptr;
    // With three materials, index 5 gives the third and -1 the first.
    const std::size_t i = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), materials.size() - 1);
    return materials[i].operator->();
}

void MeshRenderer::onEnable() { renderWorld(scene()).renderers.add(*this); }
void MeshRenderer::onDisable() { renderWorld(scene()).renderers.remove(*this); }

void MeshRenderer::checkAuthored(const ReadContext& context) const {
    // The index goes into the path, so a failure points at parts[2].size, say.
    for (std::size_t i = 0; i < parts.size(); ++i) checkMeshPart(parts[i], context, "parts[" + std::to_string(i) + "]");
}

}  // namespace engine
