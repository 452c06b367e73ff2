#pragma once
// A coarse copy of a detailed mesh for drawing it far away: vertices that fall in the same cube of
// cellSize and face roughly the same way become one, and the triangles that shrink to a line or a
// point go. Sub-meshes (materials) stay as they are; hard edges stay hard.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> simplifiedMesh(const Mesh& mesh, float cellSize);

}  // namespace engine
