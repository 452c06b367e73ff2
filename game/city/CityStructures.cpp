#include "game/city/CityStructures.h"

#include "engine/math/Matrix4.h"
#include "engine/render/MeshPrimitives.h"
#include "game/city/CityBlocks.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityPolyline.h"
#include "game/city/CitySurfaces.h"

using engine::Matrix4;
using engine::MeshBuilder;
using engine::Vector3;
namespace m = city_material;

namespace {
constexpr float kPierSpacing = 45;

void box(MeshBuilder& mesh, Vector3 centre, Vector3 size) {
    mesh.setTransform(Matrix4::translate(centre));
    engine::addBox(mesh, size);
    mesh.setTransform(Matrix4::identity());
}
}  // namespace

// Bridges run east-west over the river, their deck at the level of the banks.
Structure buildBridge(const CityLayout& layout, const CityStreet& street, MeshBuilder& mesh) {
    const float corridor = layout.style->corridor();
    const float west = layout.river.west - 10, east = layout.river.east + 10, span = east - west;
    const Vector3 origin{(west + east) * 0.5f, street.centre.front().y, street.centre.front().z};
    mesh.setSubmesh(0);
    box(mesh, {0, -0.62f, 0}, {span, 1.2f, 2 * corridor});
    for (float x = -span * 0.5f + kPierSpacing * 0.5f; x < span * 0.5f; x += kPierSpacing)
        box(mesh, {x, -1.2f - kRiverDepth * 0.5f, 0}, {2.5f, kRiverDepth, 2 * corridor - 3});
    mesh.setSubmesh(1);
    for (float side : {1.0f, -1.0f}) box(mesh, {0, kKerbHeight + 0.55f, side * (corridor - 0.15f)}, {span, 1.1f, 0.3f});
    return {origin, {m::kConcrete, m::kRailing}};
}

// Walls on both pavements' outer edges hold a slab, and a building of a few storeys stands on it.
Structure buildUnderpass(const CityLayout& layout, const CityStreet& street, MeshBuilder& mesh) {
    const float corridor = layout.style->corridor();
    const Stretch under = underpassStretch(street);
    const float length = under.to - under.from;
    const PolylinePoint middle = polylineAt(street.centre, (under.from + under.to) * 0.5f);
    const Vector3 origin = middle.position;
    // Built along +z (the street runs north), centred on the middle of the stretch.
    constexpr float kClearance = 6.5f, kSlab = 1.5f;
    mesh.setSubmesh(0);
    for (float side : {1.0f, -1.0f})
        box(mesh, {side * (corridor - 0.5f), kClearance * 0.5f, 0}, {1, kClearance, length});
    box(mesh, {0, kClearance + kSlab * 0.5f, 0}, {2 * corridor, kSlab, length});
    BlockModel unused;
    addBuilding(mesh, {0, kClearance + kSlab, 0}, {2 * corridor - 2, 4 * kStoreyHeight, length - 4}, 0, kWallB, unused);
    return {origin, {m::kConcrete, "City Building 3", m::kRoof, m::kWindow}};
}
