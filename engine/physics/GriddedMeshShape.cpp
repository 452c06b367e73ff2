#include "engine/physics/GriddedMeshShape.h"

namespace engine {

GriddedMeshShape::GriddedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
    : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

GriddedMeshShape::~GriddedMeshShape() = default;

const TriangleGrid& GriddedMeshShape::grid() const {
    if (!grid_) grid_ = std::make_unique<TriangleGrid>(*this);
    return *grid_;
}

}  // namespace engine
