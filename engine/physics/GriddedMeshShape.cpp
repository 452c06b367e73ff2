#include "engine/physics/GriddedMeshShape.h"

namespace engine {
namespace {
constexpr int kMark = 0x67726964;  // in the shape's user index
}  // namespace

GriddedMeshShape::GriddedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
    : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {
    setUserIndex(kMark);
}

const GriddedMeshShape* GriddedMeshShape::of(const btCollisionShape& shape) {
    const bool marked = shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE && shape.getUserIndex() == kMark;
    return marked ? static_cast<const GriddedMeshShape*>(&shape) : nullptr;
}

GriddedMeshShape::~GriddedMeshShape() = default;

const TriangleGrid& GriddedMeshShape::grid() const {
    if (!grid_) grid_ = std::make_unique<TriangleGrid>(*this);
    return *grid_;
}

}  // namespace engine
