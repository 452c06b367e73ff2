/*
 * Builds the mesh, solid boxes and material names for one city block. buildBlock sets the model's
 * origin at the block centre, seeds one random generator from the block and hands it to the
 * building or tree placement, so the order of the draws decides the result: adding or moving a
 * draw changes what follows it. Positions are worked out in city coordinates, where the ground can
 * be sampled, and the origin is subtracted before anything is written to the mesh or the solids.
 */
#include "game/city/CityBlocks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Matrix4.h"
#include "engine/render/MeshPrimitives.h"
#include "game/city/CityMaterials.h"

using engine::Matrix4;
using engine::MeshBuilder;
using engine::Vector3;
namespace m = city_material;

namespace {
constexpr float kLightSpacing = 32;
constexpr float kTreeSpacing = 13;

struct Lot {
    float x0, z0, x1, z1;
};

// Cuts the longer side again and again until both sides are at most maxLot. With maxLot 40, a side
// of 100 cut at 0.4 gives 40 and 60, and the 60 is cut once more. The two pieces share the cut
// line, so the lots cover the block without gaps or overlap.
void splitLots(const CityStyle& style, engine::Random& random, Lot lot, std::vector<Lot>& out) {
    const float w = lot.x1 - lot.x0, d = lot.z1 - lot.z0;
    if (std::max(w, d) <= style.maxLot) {
        out.push_back(lot);
        return;
    }
    const float t = random.range(0.35f, 0.65f);
    if (w >= d) {
        const float x = lot.x0 + w * t;
        splitLots(style, random, {lot.x0, lot.z0, x, lot.z1}, out);
        splitLots(style, random, {x, lot.z0, lot.x1, lot.z1}, out);
    } else {
        const float z = lot.z0 + d * t;
        splitLots(style, random, {lot.x0, lot.z0, lot.x1, z}, out);
        splitLots(style, random, {lot.x0, z, lot.x1, lot.z1}, out);
    }
}

// Taller towards the middle of the town.
int storeys(const CityLayout& layout, engine::Random& random, Vector3 at) {
    const CityStyle& s = *layout.style;
    const float reach = std::max(layout.maxX - layout.minX, layout.maxZ - layout.minZ) * 0.5f;
    // Centrality is measured from the city's origin, not from the middle of its bounds. The floor
    // of 0.15 still lets lots at the edge rise a little above minStorey.
    const float centrality = std::clamp(1 - std::hypot(at.x, at.z) / reach, 0.15f, 1.0f);
    // The power favours low buildings: a draw of 0.5 becomes about 0.33, and centrality 0.5 halves
    // it to 0.165. With storeys from 2 to 20 that gives 4.97, rounded to 5.
    const float t = std::pow(random.value(), 1.6f) * centrality;
    return static_cast<int>(std::round(s.minStorey + (s.maxStorey - s.minStorey) * t));
}

std::pair<float, float> groundRange(const CityLayout& layout, float x0, float z0, float x1, float z1) {
    // The list form of std::minmax returns values, so the results do not refer to temporaries that
    // are already gone.
    const auto [lo, hi] = std::minmax({layout.ground(x0, z0), layout.ground(x1, z0), layout.ground(x0, z1), layout.ground(x1, z1)});
    return {lo, hi};
}

void box(MeshBuilder& mesh, Vector3 centre, Vector3 size) {
    mesh.setTransform(Matrix4::translate(centre));
    engine::addBox(mesh, size);
    // Later geometry such as the building walls is given in final coordinates, so a transform left
    // in place would shift it.
    mesh.setTransform(Matrix4::identity());
}

void buildings(const CityLayout& layout, const CityBlock& b, engine::Random& random, MeshBuilder& mesh, BlockModel& model) {
    std::vector<Lot> lots;
    splitLots(*layout.style, random, {b.x0, b.z0, b.x1, b.z1}, lots);
    for (const Lot& lot : lots) {
        const float gap = random.range(1.0f, 3.0f);
        const Lot f{lot.x0 + gap, lot.z0 + gap, lot.x1 - gap, lot.z1 - gap};
        // Each lot loses its gap on every side, so neighbours stand at least 2 apart, and a
        // footprint under 6 either way is dropped. The random draw comes last and is made only for
        // lots that are large enough.
        if (f.x1 - f.x0 < 6 || f.z1 - f.z0 < 6 || random.value() < layout.style->emptyLots) continue;
        const Vector3 centre{(f.x0 + f.x1) * 0.5f, 0, (f.z0 + f.z1) * 0.5f};
        // On a slope the building starts below its lowest corner and its windows above its highest.
        constexpr float kSink = 1.5f;
        const auto [low, high] = groundRange(layout, f.x0, f.z0, f.x1, f.z1);
        // With low 10 and high 12 the base lies 1.5 under the lower kerb level and the walls are
        // 3.5 taller than the storeys alone. The windows offset passed below is the same 3.5,
        // which brings the window rows back to the higher kerb level.
        const float base = low + kKerbHeight - kSink - model.origin.y;
        const float top = high + kKerbHeight + storeys(layout, random, centre) * kStoreyHeight - model.origin.y;
        addBuilding(mesh, {centre.x - model.origin.x, base, centre.z - model.origin.z}, {f.x1 - f.x0, top - base, f.z1 - f.z0},
                    kSink + high - low, random.value() < 0.5f ? kWallA : kWallB, model);
    }
}

void tree(MeshBuilder& mesh, engine::Random& random, Vector3 at, BlockModel& model) {
    const float s = random.range(0.8f, 1.3f);
    mesh.setSubmesh(kTrunkPart);
    mesh.setTransform(Matrix4::translate(at + Vector3{0, 1.5f * s, 0}));
    engine::addCylinder(mesh, Vector3{0.45f, 3, 0.45f} * s, 6, 0.8f, false);
    mesh.setSubmesh(kLeavesPart);
    mesh.setTransform(Matrix4::translate(at + Vector3{0, 4.6f * s, 0}));
    engine::addSphere(mesh, Vector3{4, 4.4f, 4} * s, 7, false);
    mesh.setTransform(Matrix4::identity());
    // Only the trunk is solid, in a box slightly wider than the drawn one; the leaves add no
    // solid.
    model.solids.push_back({at + Vector3{0, 1.5f * s, 0}, Vector3{0.5f, 3, 0.5f} * s});
}

void park(const CityLayout& layout, const CityBlock& b, engine::Random& random, MeshBuilder& mesh, BlockModel& model) {
    // In a block 40 wide the columns fall at 6, 19 and 32. The margins leave room for the shift of
    // up to 3 below, so trunk centres stay inside the block.
    for (float x = b.x0 + 6; x < b.x1 - 4; x += kTreeSpacing)
        for (float z = b.z0 + 6; z < b.z1 - 4; z += kTreeSpacing) {
            if (random.value() < 0.35f) continue;
            const float px = x + random.range(-3.0f, 3.0f), pz = z + random.range(-3.0f, 3.0f);
            // The ground is sampled after the shift, so the tree stands at the height of its final
            // spot.
            tree(mesh, random, Vector3{px, layout.ground(px, pz) + kKerbHeight, pz} - model.origin, model);
        }
}

// Lights stand on the pavement near the kerb along each side, their arms reaching over the road.
void streetLights(const CityLayout& layout, const CityBlock& b, MeshBuilder& mesh, BlockModel& model) {
    const float out = layout.style->pavementWidth - 0.7f;
    const struct {
        Vector3 from, to, towardsRoad;
    } sides[] = {{{b.x0, 0, b.z0 - out}, {b.x1, 0, b.z0 - out}, {0, 0, -1}},
                 {{b.x1 + out, 0, b.z0}, {b.x1 + out, 0, b.z1}, {1, 0, 0}},
                 {{b.x1, 0, b.z1 + out}, {b.x0, 0, b.z1 + out}, {0, 0, 1}},
                 {{b.x0 - out, 0, b.z1}, {b.x0 - out, 0, b.z0}, {-1, 0, 0}}};
    for (const auto& side : sides) {
        const float length = engine::distance(side.from, side.to);
        // The division is cut down to a whole number, but even a short side gets one light. A side
        // of 100 gets 3, each in the middle of its third at about 16.7, 50 and 83.3, which keeps
        // them off the corners.
        const int count = std::max(1, static_cast<int>(length / kLightSpacing));
        for (int k = 0; k < count; ++k) {
            Vector3 p = engine::lerp(side.from, side.to, (k + 0.5f) / count);
            // The ground lookup needs city coordinates, so it has to come before the origin is
            // subtracted.
            p.y = layout.ground(p) + kKerbHeight;
            p -= model.origin;
            mesh.setSubmesh(kPostPart);
            box(mesh, p + Vector3{0, 3.5f, 0}, {0.22f, 7, 0.22f});
            const Vector3 arm = side.towardsRoad * 0.9f;
            // The arm is centred 0.9 out and 1.92 long, so it runs from the post to just past the
            // lamp at 1.8. std::abs keeps the size positive on the sides that face a negative
            // direction.
            box(mesh, p + Vector3{0, 6.9f, 0} + arm, Vector3{0.12f, 0.12f, 0.12f} + Vector3{std::abs(arm.x), 0, std::abs(arm.z)} * 2);
            mesh.setSubmesh(kLampPart);
            box(mesh, p + Vector3{0, 6.8f, 0} + arm * 2, {0.55f, 0.16f, 0.55f});
            model.solids.push_back({p + Vector3{0, 3.5f, 0}, {0.3f, 7, 0.3f}});
        }
    }
}
}  // namespace

// base is the middle of the footprint at its lowest level, in the mesh's coordinates, and
// windowsFrom is a height above it. No bottom face is written.
void addBuilding(MeshBuilder& mesh, Vector3 base, Vector3 size, float windowsFrom, int wallPart, BlockModel& model) {
    const float hx = size.x * 0.5f, hz = size.z * 0.5f, top = base.y + size.y;
    const Vector3 c{base.x, 0, base.z};
    auto corner = [&](float sx, float sz, float y) { return c + Vector3{sx * hx, y, sz * hz}; };
    mesh.setSubmesh(wallPart);
    // The corners are given as signs of the half size and run round the footprint, each wall
    // starting where the one before ends; the first runs from (-1, -1) to (1, -1) and faces -Z.
    const struct {
        float ax, az, bx, bz;
        Vector3 out;
    } faces[] = {{-1, -1, 1, -1, {0, 0, -1}}, {1, -1, 1, 1, {1, 0, 0}}, {1, 1, -1, 1, {0, 0, 1}}, {-1, 1, -1, -1, {-1, 0, 0}}};
    for (const auto& f : faces)
        mesh.quad(corner(f.ax, f.az, base.y), corner(f.bx, f.bz, base.y), corner(f.bx, f.bz, top), corner(f.ax, f.az, top), f.out);
    mesh.setSubmesh(kRoofPart);
    mesh.quad(corner(-1, -1, top), corner(1, -1, top), corner(1, 1, top), corner(-1, 1, top), Vector3::up());
    mesh.setSubmesh(kWindowPart);
    constexpr float kInset = 0.9f, kSill = 0.9f, kWindow = 1.4f, kProud = 0.05f;
    // Each row is one strip per wall, and rows stop once the top of a strip would come within 0.6
    // of the roof. A low building can end up with none.
    for (float y = base.y + windowsFrom + kSill; y + kWindow < top - 0.6f; y += kStoreyHeight)
        for (const auto& f : faces) {
            const Vector3 a = corner(f.ax, f.az, 0), b = corner(f.bx, f.bz, 0);
            // Strips end 0.9 short of the wall's corners and stand 0.05 in front of it, since
            // faces in the same plane would flicker against each other.
            const Vector3 along = engine::normalized(b - a) * kInset, lift = f.out * kProud;
            const Vector3 p = a + along + lift, q = b - along + lift;
            mesh.quad(p + Vector3{0, y, 0}, q + Vector3{0, y, 0}, q + Vector3{0, y + kWindow, 0}, p + Vector3{0, y + kWindow, 0}, f.out);
        }
    model.solids.push_back({c + Vector3{0, base.y + size.y * 0.5f, 0}, size});
}

BlockModel buildBlock(const CityLayout& layout, const CityBlock& b, MeshBuilder& mesh) {
    BlockModel model;
    const float cx = (b.x0 + b.x1) * 0.5f, cz = (b.z0 + b.z1) * 0.5f;
    model.origin = {cx, layout.ground(cx, cz) + kKerbHeight, cz};
    engine::Random random(b.seed);
    // The second colour is a step of at least 1 from the first, wrapped round, so a step below the
    // count cannot land on the same one. With 4 colours, first 3 and step 2 give 1, which the
    // names below count from one as 4 and 2.
    const int first = random.range(0, m::kBuildingColours), second = (first + random.range(1, m::kBuildingColours)) % m::kBuildingColours;
    model.materials = {"City Building " + std::to_string(first + 1), "City Building " + std::to_string(second + 1), m::kRoof,
                       m::kWindow, m::kTrunk, m::kLeaves, m::kLampPost, m::kLamp};
    if (b.kind == BlockKind::Buildings) buildings(layout, b, random, mesh, model);
    if (b.kind == BlockKind::Park) park(layout, b, random, mesh, model);
    // Water gets no geometry or solids at all, only an origin and the material names; a kind that
    // is none of the three named here gets lights alone.
    if (b.kind != BlockKind::Water) streetLights(layout, b, mesh, model);
    return model;
}
