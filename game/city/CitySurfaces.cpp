/*
 * Builds the ground surfaces of the city and its painted centre lines out of quads and triangles.
 * addCitySurfaces walks the layout's streets, nodes, plazas and blocks and hands a SurfaceWriter
 * to one function per kind of piece; the writer samples the ground and appends to the mesh of the
 * named material. Neighbouring pieces are cut by the same measures: half the road width, the
 * corridor and streetSetback. Where layers overlap, small differences in lift keep them apart.
 */
#include "game/city/CitySurfaces.h"

#include <algorithm>
#include <cmath>

#include "game/city/CityMaterials.h"
#include "game/city/CityPolyline.h"
#include "game/city/CityTraffic.h"

using engine::MeshBuilder;
using engine::Vector3;
namespace m = city_material;

namespace {
constexpr float kPatchCell = 8;
constexpr float kTerrainMargin = 600;  // far enough that the map pictures show no edge
// The terrain also runs beneath the streets and blocks, so it lies slightly under the ground
// height: -0.03, then roads at 0.05, centre lines at 0.062, roundabout rings at 0.065 and
// pavements at 0.12.
constexpr float kTerrainLift = -0.03f;
// A street's road ends in a straight edge where its sides cross the ring, so its middle reaches
// under the ring; the extra 0.015 keeps the two from flickering.
constexpr float kRingLift = kRoadLift + 0.015f;
constexpr float kUnderpassLength = 40;

class SurfaceWriter {
public:
    SurfaceWriter(const CityLayout& layout, SurfaceMeshes& meshes) : layout_(layout), meshes_(meshes) {}

    // An axis-aligned rectangle following the ground, in cells of at most `cell` metres.
    void patch(const char* material, float x0, float z0, float x1, float z1, float lift, float cell = kPatchCell) {
        MeshBuilder& b = meshes_[material];
        // Rounds up, so a 10 m side with 8 m cells becomes two cells of 5 m. The caller must pass
        // the lower corner first.
        const int nx = std::max(1, static_cast<int>(std::ceil((x1 - x0) / cell)));
        const int nz = std::max(1, static_cast<int>(std::ceil((z1 - z0) / cell)));
        for (int i = 0; i < nx; ++i)
            for (int k = 0; k < nz; ++k) {
                // The far edge of one cell and the near edge of the next come from the same
                // expression, so no crack opens between them.
                const float xa = x0 + (x1 - x0) * i / nx, xb = x0 + (x1 - x0) * (i + 1) / nx;
                const float za = z0 + (z1 - z0) * k / nz, zb = z0 + (z1 - z0) * (k + 1) / nz;
                b.quad(at(xa, za, lift), at(xa, zb, lift), at(xb, zb, lift), at(xb, za, lift), Vector3::up());
            }
    }

    // The band between two sideways offsets of a line, raised by lift; onGround follows the ground,
    // otherwise the line's own heights (a bridge deck).
    void band(const char* material, const Polyline& line, float left, float right, float lift, bool onGround) {
        MeshBuilder& b = meshes_[material];
        const Polyline l = moved(line, left, lift, onGround), r = moved(line, right, lift, onGround);
        const std::vector<std::size_t> at = corners(l, r);
        for (std::size_t k = 0; k + 1 < at.size(); ++k)
            b.quad(l[at[k]], l[at[k + 1]], r[at[k + 1]], r[at[k]], Vector3::up());
    }

    // The upright face of a kerb along a line at an offset, facing `outward` of the line's right.
    void kerbFace(const char* material, const Polyline& line, float offset, float facing, bool onGround) {
        MeshBuilder& b = meshes_[material];
        // The face starts at the road's lift, not at the ground: 0.12 - 0.05 leaves 0.07 m of it.
        const Polyline low = moved(line, offset, kRoadLift, onGround), high = moved(line, offset, kKerbHeight, onGround);
        const std::vector<std::size_t> at = corners(low, high);
        for (std::size_t k = 0; k + 1 < at.size(); ++k) {
            const std::size_t i = at[k], j = at[k + 1];
            const Vector3 out = rightOf(line[j] - line[i]) * facing;
            b.quad(low[i], low[j], high[j], high[i], out);
        }
    }

    // A fan of flat triangles from a centre point over a boundary, each vertex on the ground.
    void fan(const char* material, Vector3 centre, const std::vector<Vector3>& boundary, float lift) {
        MeshBuilder& b = meshes_[material];
        const Vector3 c = at(centre.x, centre.z, lift);
        // The fan does not close itself: a full circle must repeat its first point at the end.
        for (std::size_t i = 0; i + 1 < boundary.size(); ++i)
            b.triangle(c, at(boundary[i].x, boundary[i].z, lift), at(boundary[i + 1].x, boundary[i + 1].z, lift), Vector3::up());
    }

    void ring(const char* material, Vector3 centre, float inner, float outer, float lift) {
        MeshBuilder& b = meshes_[material];
        constexpr int kSteps = 40;
        for (int k = 0; k < kSteps; ++k) {
            const float a0 = 6.2831853f * k / kSteps, a1 = 6.2831853f * (k + 1) / kSteps;
            const Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
            auto p = [&](Vector3 d, float r) { return at(centre.x + d.x * r, centre.z + d.z * r, lift); };
            b.quad(p(d0, inner), p(d0, outer), p(d1, outer), p(d1, inner), Vector3::up());
        }
    }

    Vector3 at(float x, float z, float lift) const { return {x, layout_.ground(x, z) + lift, z}; }

private:
    // The points where either edge of a strip bends, its ends included: a straight stretch on level
    // ground becomes one long quad instead of one every few metres (fewer triangles to draw, the same
    // surface).
    static std::vector<std::size_t> corners(const Polyline& a, const Polyline& b) {
        std::vector<std::size_t> at{0};
        for (std::size_t i = 1; i + 1 < a.size(); ++i)
            if (bends(a, i) || bends(b, i)) at.push_back(i);
        if (a.size() > 1) at.push_back(a.size() - 1);
        return at;
    }
    static bool bends(const Polyline& line, std::size_t i) {
        const Vector3 before = line[i] - line[i - 1], after = line[i + 1] - line[i];
        const float lengths = before.length() * after.length();
        // The cross product over the lengths is the sine of the turn, so 1e-4 is about 0.006
        // degrees. A zero-length segment counts as a bend, as it has no direction to compare.
        return lengths <= 0 || engine::cross(before, after).length() > 1e-4f * lengths;
    }

    Polyline moved(const Polyline& line, float offset, float lift, bool onGround) const {
        Polyline out = offsetPolyline(line, offset, [&](Vector3 p) { return onGround ? layout_.ground(p) : p.y; });
        for (auto& p : out) p.y += lift;
        return out;
    }

    const CityLayout& layout_;
    SurfaceMeshes& meshes_;
};

// How finely open ground follows the land: hills need small cells, a flat town large ones.
float groundCell(const CityLayout& layout) {
    // A river bank falls over 30 m, so 12 m cells still shape its slope where 40 m ones could step
    // right across it.
    return layout.style->hillHeight > 0 ? kPatchCell : layout.style->river ? 12.0f : 40.0f;
}

void terrain(const CityLayout& layout, SurfaceWriter& w) {
    w.patch(m::kTerrain, layout.minX - kTerrainMargin, layout.minZ - kTerrainMargin, layout.maxX + kTerrainMargin,
            layout.maxZ + kTerrainMargin, kTerrainLift, groundCell(layout));
}

const char* roadMaterial(StreetKind kind) { return kind == StreetKind::Bridge ? m::kRingAndBridge : m::kRoad; }

void street(const CityLayout& layout, const CityStreet& s, SurfaceWriter& w) {
    const CityStyle& style = *layout.style;
    const float half = style.roadWidth * 0.5f, corridor = style.corridor();
    const bool onGround = s.kind != StreetKind::Bridge;
    const Polyline road = trimPolyline(s.centre, streetSetback(layout, s.from), streetSetback(layout, s.to));
    if (s.kind == StreetKind::Underpass) {
        const Stretch under = underpassStretch(s);
        // trimPolyline counts its end from the far end, hence length minus a position. On a 120 m
        // street the covered stretch is 40 to 80, so the first part stops 80 m before the end and
        // the third starts at 80.
        const float length = polylineLength(s.centre);
        w.band(m::kRoad, trimPolyline(s.centre, streetSetback(layout, s.from), length - under.from), -half, half, kRoadLift, true);
        w.band(m::kUnderpass, trimPolyline(s.centre, under.from, length - under.to), -half, half, kRoadLift, true);
        w.band(m::kRoad, trimPolyline(s.centre, under.to, streetSetback(layout, s.to)), -half, half, kRoadLift, true);
    } else {
        w.band(roadMaterial(s.kind), road, -half, half, kRoadLift, onGround);
    }
    // Pavements start a full corridor from the node, where the corner squares of a plain junction
    // end.
    const Polyline walk = trimPolyline(s.centre, corridor, corridor);
    for (float side : {1.0f, -1.0f}) {
        w.band(m::kPavement, walk, side > 0 ? half : -corridor, side > 0 ? corridor : -half, kKerbHeight, onGround);
        // The inner kerb faces the road and the outer one faces away from it, hence the opposite
        // signs.
        w.kerbFace(m::kPavement, walk, side * half, -side, onGround);
        w.kerbFace(m::kPavement, walk, side * corridor, side, onGround);
    }
}

// A plain junction: a square of road, a pavement square at each corner and a pavement across every
// arm without a street.
void junction(const CityLayout& layout, const CityNode& n, SurfaceWriter& w) {
    const float half = layout.style->roadWidth * 0.5f, c = layout.style->corridor();
    const Vector3 p = n.position;
    // With a 10 m road and 4 m pavements this is a 10 m square, and the corner squares fill 5 to 9
    // m from the centre on both axes.
    w.patch(m::kJunction, p.x - half, p.z - half, p.x + half, p.z + half, kRoadLift);
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            w.patch(m::kSquare, std::min(p.x + sx * half, p.x + sx * c), std::min(p.z + sz * half, p.z + sz * c),
                    std::max(p.x + sx * half, p.x + sx * c), std::max(p.z + sz * half, p.z + sz * c), kKerbHeight);
    for (int arm = 0; arm < kArms; ++arm) {
        if (n.streets[arm] >= 0) continue;
        const Vector3 d = armDirection(arm), side = rightOf(d);
        const Vector3 a = p + d * half - side * half, b = p + d * c + side * half;
        w.patch(m::kSquare, std::min(a.x, b.x), std::min(a.z, b.z), std::max(a.x, b.x), std::max(a.z, b.z), kKerbHeight);
        // This line runs from the arm's right to its left, so its own right points outwards along
        // the arm and -1 turns the face to the junction.
        w.kerbFace(m::kSquare, straightLine(p + d * half + side * half, p + d * half - side * half), 0, -1, true);
    }
    for (int arm = 0; arm < kArms; ++arm) {
        // Kerbs of the corner squares, beside each arm's first metres of road.
        const Vector3 d = armDirection(arm);
        for (float s : {1.0f, -1.0f}) w.kerbFace(m::kSquare, straightLine(p + d * half, p + d * c), s * half, -s, true);
    }
}

// A roundabout: a ring of road around a grass island, and pavement fans in the corners between arms.
void roundabout(const CityLayout& layout, const CityNode& n, SurfaceWriter& w) {
    const float half = layout.style->roadWidth * 0.5f, c = layout.style->corridor();
    const float outer = layout.ringOuter(), inner = layout.ringInner();
    const Vector3 p = n.position;
    w.ring(m::kRingAndBridge, p, inner, outer, kRingLift);
    std::vector<Vector3> island;
    // The 25 points, the last on top of the first, close the circle for both the fan and the kerb.
    for (int k = 0; k <= 24; ++k) {
        const float a = 6.2831853f * k / 24;
        island.push_back(p + Vector3{std::cos(a), 0, std::sin(a)} * inner);
    }
    w.fan(m::kGrass, p, island, kKerbHeight);
    w.kerbFace(m::kGrass, island, 0, 1, true);
    // The same distance along the arm that streetSetback gives, so the kerbs start where the
    // street's road ends.
    const float along = std::sqrt(outer * outer - half * half);
    for (int q = 0; q < kArms; ++q) {
        // The arc between two arms leaves out the road openings: outer 13 and half 5 take about
        // 22.6 degrees off either end. The angles need arm q to point q quarter turns from +x
        // towards +z.
        const float a0 = q * 1.5707963f + std::asin(half / outer), a1 = (q + 1) * 1.5707963f - std::asin(half / outer);
        const Vector3 d0 = armDirection(q), d1 = armDirection((q + 1) % kArms);
        std::vector<Vector3> edge{p + d0 * c + d1 * half, p + d0 * along + d1 * half};
        for (int k = 1; k < 8; ++k) {
            const float a = a0 + (a1 - a0) * k / 8;
            edge.push_back(p + Vector3{std::cos(a), 0, std::sin(a)} * outer);
        }
        edge.push_back(p + d1 * along + d0 * half);
        edge.push_back(p + d1 * c + d0 * half);
        w.fan(m::kSquare, p + (d0 + d1) * c, edge, kKerbHeight);
        // Leaves out the two end points, which belong to the straight kerbs beside the arms, so
        // this curved face follows the ring alone.
        Polyline kerb(edge.begin() + 1, edge.end() - 1);
        w.kerbFace(m::kSquare, kerb, 0, -1, true);
        w.kerbFace(m::kSquare, straightLine(edge[0], edge[1]), 0, -1, true);
        w.kerbFace(m::kSquare, straightLine(edge[edge.size() - 2], edge.back()), 0, -1, true);
    }
}

void plaza(const CityLayout& layout, const CityPlaza& plaza, SurfaceWriter& w) {
    const float c = layout.style->corridor();
    const Vector3 a = layout.nodes[plaza.from].position, b = layout.nodes[plaza.to].position;
    const Vector3 d = engine::normalized(Vector3{b.x - a.x, 0, b.z - a.z}), side = rightOf(d);
    // Starts and stops a corridor from the two nodes, so the square meets the pavement that
    // junction lays across an arm without a street.
    const Vector3 p = a + d * c - side * c, q = b - d * c + side * c;
    w.patch(m::kSquare, std::min(p.x, q.x), std::min(p.z, q.z), std::max(p.x, q.x), std::max(p.z, q.z), kKerbHeight);
}

void block(const CityLayout& layout, const CityBlock& b, SurfaceWriter& w) {
    if (b.kind == BlockKind::Water || b.kind == BlockKind::Woods) return;
    // The block's seed decides, so a rebuild gives the same result: with gardens at 0.65,
    // remainders 0 to 649 get grass.
    const bool green = b.kind == BlockKind::Park || static_cast<float>(b.seed % 1000) < layout.style->gardens * 1000;
    w.patch(green ? m::kGrass : m::kFloor, b.x0, b.z0, b.x1, b.z1, kKerbHeight, groundCell(layout));
}
}  // namespace

Stretch underpassStretch(const CityStreet& street) {
    // buildUnderpass uses this same stretch, which keeps the road surface and the building
    // aligned. A street shorter than 40 m would give a negative start.
    const float middle = polylineLength(street.centre) * 0.5f;
    return {middle - kUnderpassLength * 0.5f, middle + kUnderpassLength * 0.5f};
}

void addCitySurfaces(const CityLayout& layout, SurfaceMeshes& surfaces) {
    SurfaceWriter w(layout, surfaces);
    terrain(layout, w);
    for (const auto& s : layout.streets) street(layout, s, w);
    for (const auto& n : layout.nodes) {
        if (n.roundabout) roundabout(layout, n, w);
        else junction(layout, n, w);
    }
    for (const auto& p : layout.plazas) plaza(layout, p, w);
    for (const auto& b : layout.blocks) block(layout, b, w);
}

void addRoadMarkings(const CityLayout& layout, MeshBuilder& markings) {
    constexpr float kDash = 3, kGap = 4, kHalfLine = 0.08f, kLift = kRoadLift + 0.012f;
    for (const auto& s : layout.streets) {
        // Paint keeps 2 m clear of both road ends. On a 120 m street with 5 m setbacks the dashes
        // start at 7, 14 and so on to 105, as the next would end past 113.
        const float start = streetSetback(layout, s.from) + 2, end = polylineLength(s.centre) - streetSetback(layout, s.to) - 2;
        const bool onGround = s.kind != StreetKind::Bridge;
        for (float d = start; d + kDash < end; d += kDash + kGap) {
            const PolylinePoint a = polylineAt(s.centre, d), b = polylineAt(s.centre, d + kDash);
            const Vector3 sa = rightOf(a.direction) * kHalfLine, sb = rightOf(b.direction) * kHalfLine;
            auto h = [&](Vector3 p, Vector3 centre) {
                // On the ground each corner takes its own height, but on a bridge it takes the
                // centre line's, since the ground there drops to the river bed.
                return Vector3{p.x, (onGround ? layout.ground(p) : centre.y) + kLift, p.z};
            };
            markings.quad(h(a.position - sa, a.position), h(b.position - sb, b.position), h(b.position + sb, b.position),
                          h(a.position + sa, a.position), Vector3::up());
        }
    }
}
