/*
 * Computes the corners of each basic shape around the origin and hands them to a MeshBuilder,
 * which applies the pose and the winding, so its sub-mesh and transform must be set beforehand.
 * Flat faces go in as quads and triangles; smooth surfaces add vertices with their own normals and
 * join them by index. Neighbouring cells of a curved surface do not share vertices, yet look
 * seamless because both compute the same normals along their common edge.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr Vector3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Coordinates along one axis of a bevelled box's face grid: the flat middle and the bevel steps.
std::vector<float> bevelSteps(float half, float radius, int segments) {
    std::vector<float> steps;
    const float inner = half - radius;
    // With half 1, radius 0.25 and one segment the result is -1, -0.75, 0.75, 1: bevel, flat,
    // bevel. When the radius takes up the whole half, inner is 0 and the flat middle disappears.
    for (int k = 0; k <= segments; ++k) steps.push_back(-half + radius * k / segments);
    if (inner > 0) steps.push_back(inner);
    for (int k = 1; k <= segments; ++k) steps.push_back(inner + radius * k / segments);
    if (inner <= 0) steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

// Pushes a point of the enclosing box's surface onto the rounded surface; normal is its direction.
Vector3 roundCorner(Vector3 p, Vector3 inner, float radius, Vector3& normal) {
    // core is the nearest point of the box shrunk by radius. On a flat face only one coordinate is
    // clamped, so the point stays put; near an edge or corner two or three are, and it moves onto
    // the rounding. With radius 0, p would equal core and give no direction.
    const Vector3 core{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                       std::clamp(p.z, -inner.z, inner.z)};
    normal = normalized(p - core);
    return core + normal * radius;
}

// Point on an ellipse ring of the given half sizes at angle (degrees) and height.
Vector3 ring(Vector3 half, float angleDeg, float y, float scale) {
    const float a = angleDeg * kDeg2Rad;
    return {std::sin(a) * half.x * scale, y, std::cos(a) * half.z * scale};
}

}  // namespace

void addBox(MeshBuilder& builder, Vector3 size) { addBevelledBox(builder, size, 0, 1, false); }

void addBevelledBox(MeshBuilder& builder, Vector3 size, float radius, int segments, bool smooth) {
    const Vector3 half = size * 0.5f;
    // A radius past the smallest half side would turn inner negative and upset the clamping in
    // roundCorner: a size of (2, 1, 4) allows at most 0.5.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    const Vector3 inner = half - Vector3{radius, radius, radius};
    std::vector<float> steps[3];
    for (int axis = 0; axis < 3; ++axis)
        steps[axis] = radius > 0 ? bevelSteps(half[axis], radius, segments) : std::vector<float>{-half[axis], half[axis]};

    for (int axis = 0; axis < 3; ++axis) {
        // Taking the axes in cyclic order lets one loop handle all three pairs of faces: axis 1
        // gives u = 2 and v = 0.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            auto corner = [&](std::size_t i, std::size_t j, Vector3& normal) {
                Vector3 p;
                p[axis] = side * half[axis];
                p[u] = steps[u][i];
                p[v] = steps[v][j];
                if (radius <= 0) {
                    normal = kAxes[axis] * side;
                    return p;
                }
                return roundCorner(p, inner, radius, normal);
            };
            for (std::size_t i = 0; i + 1 < steps[u].size(); ++i)
                for (std::size_t j = 0; j + 1 < steps[v].size(); ++j) {
                    Vector3 n[4];
                    const Vector3 a = corner(i, j, n[0]), b = corner(i + 1, j, n[1]), c = corner(i + 1, j + 1, n[2]),
                                  d = corner(i, j + 1, n[3]);
                    // The box is convex around the origin, so the direction from the centre to the
                    // cell points outwards.
                    const Vector3 outward = normalized(a + b + c + d);
                    if (!smooth) {
                        builder.quad(a, b, c, d, outward);
                        continue;
                    }
                    const auto ia = builder.vertex(a, n[0]), ib = builder.vertex(b, n[1]), ic = builder.vertex(c, n[2]),
                               id = builder.vertex(d, n[3]);
                    builder.triangle(ia, ib, ic, outward);
                    builder.triangle(ia, ic, id, outward);
                }
        }
    }
}

void addCylinder(MeshBuilder& builder, Vector3 size, int segments, float taper, bool smooth) {
    segments = std::max(segments, 3);
    const Vector3 half = size * 0.5f;
    const float step = 360.0f / segments;
    const Vector3 top{0, half.y, 0}, bottom{0, -half.y, 0};
    for (int k = 0; k < segments; ++k) {
        const float a0 = k * step, a1 = (k + 1) * step;
        const Vector3 b0 = ring(half, a0, -half.y, 1), b1 = ring(half, a1, -half.y, 1);
        const Vector3 t0 = ring(half, a0, half.y, taper), t1 = ring(half, a1, half.y, taper);
        builder.triangle(bottom, b0, b1, Vector3::down());
        // At taper 0 the top ring shrinks to a point, so there is no cap to draw, and a flat side
        // quad is left with one triangle.
        if (taper > 0) builder.triangle(top, t0, t1, Vector3::up());
        const Vector3 outward = normalized(ring(half, (a0 + a1) * 0.5f, 0, 1));
        if (!smooth) {
            builder.quad(b0, b1, t1, t0, outward);
            continue;
        }
        // Side normals lean with the taper so cones shade as cones.
        const float lean = (1 - taper) * half.x / size.y;
        // For a cone 2 wide and 2 high, lean is 1 * 1 / 2 = 0.5, so the normal rises 1 for every 2
        // it goes outwards; at taper 1 it is level.
        auto sideNormal = [&](float angle) { return normalized(ring(half, angle, 0, 1).normalized() + Vector3{0, lean, 0}); };
        const auto ib0 = builder.vertex(b0, sideNormal(a0)), ib1 = builder.vertex(b1, sideNormal(a1));
        const auto it0 = builder.vertex(t0, sideNormal(a0)), it1 = builder.vertex(t1, sideNormal(a1));
        builder.triangle(ib0, ib1, it1, outward);
        builder.triangle(ib0, it1, it0, outward);
    }
}

void addSphere(MeshBuilder& builder, Vector3 size, int segments, bool smooth) {
    const int around = std::max(segments, 4);
    // Half as many rings keep the angle steps alike, as pole to pole is 180 degrees: 12 around
    // gives 6 rings, 30 degrees each way.
    const int rings = std::max(around / 2, 2);
    const Vector3 half = size * 0.5f;
    auto point = [&](int ringIndex, int k, Vector3& unit) {
        const float polar = kPi * ringIndex / rings;
        const float azimuth = 2 * kPi * k / around;
        unit = {std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth)};
        return scale(unit, half);
    };
    for (int r = 0; r < rings; ++r)
        for (int k = 0; k < around; ++k) {
            Vector3 n[4];
            const Vector3 a = point(r, k, n[0]), b = point(r, k + 1, n[1]), c = point(r + 1, k + 1, n[2]),
                          d = point(r + 1, k, n[3]);
            const Vector3 outward = normalized(a + b + c + d);
            if (!smooth) {
                builder.quad(a, b, c, d, outward);
                continue;
            }
            // Normals of an ellipsoid: the unit direction divided by the squared half sizes.
            auto normal = [&](Vector3 u) { return normalized(Vector3{u.x / half.x, u.y / half.y, u.z / half.z}); };
            // n holds positions already divided by the half sizes, so normal() divides just once
            // more to reach the squares.
            const auto ia = builder.vertex(a, normal(n[0])), ib = builder.vertex(b, normal(n[1])),
                       ic = builder.vertex(c, normal(n[2])), id = builder.vertex(d, normal(n[3]));
            // At the top pole a and b meet, at the bottom one c and d, so one triangle of the pair
            // has no area there and is skipped.
            if (r > 0) builder.triangle(ia, ib, ic, outward);
            if (r < rings - 1) builder.triangle(ia, ic, id, outward);
        }
}

void addPlane(MeshBuilder& builder, Vector3 size) {
    const float x = size.x * 0.5f, z = size.z * 0.5f;
    builder.quad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, Vector3::up());
}

void addWedge(MeshBuilder& builder, Vector3 size) {
    const Vector3 h = size * 0.5f;
    const Vector3 frontLeft{-h.x, -h.y, -h.z}, frontRight{h.x, -h.y, -h.z};
    const Vector3 backLeft{-h.x, -h.y, h.z}, backRight{h.x, -h.y, h.z};
    const Vector3 topLeft{-h.x, h.y, h.z}, topRight{h.x, h.y, h.z};
    builder.quad(frontLeft, frontRight, backRight, backLeft, Vector3::down());
    builder.quad(backLeft, backRight, topRight, topLeft, Vector3::forward());
    // The hint is square to the slope (0, size.y, size.z): for a size of (2, 1, 4), (0, 4, -1)
    // against (0, 1, 4) gives 4 - 4 = 0.
    builder.quad(frontLeft, frontRight, topRight, topLeft, Vector3{0, size.z, -size.y});
    builder.triangle(frontLeft, backLeft, topLeft, Vector3::left());
    builder.triangle(frontRight, backRight, topRight, Vector3::right());
}

}  // namespace engine
