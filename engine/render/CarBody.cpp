/*
 * Builds a car body mesh from a box size and a few curves. BodyLoft answers the geometric
 * questions: the cross-section at a share u of the length, where the surface lies, and which
 * surface covers a patch. BodyWriter turns the answers into vertices and triangles, first the
 * shell as rings joined station by station, then lamps, bumpers and extras placed by asking the
 * same loft, so they follow the curves when those change. The builder's transform and sub-mesh are
 * shared state: the details change both and put back only the transform.
 */
#include "engine/render/CarBody.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/render/MeshPrimitives.h"

namespace engine {

// Pairs each member with the key that authored data spells it by. The member can be renamed
// freely, but a changed key no longer matches existing data.
LANEWAY_STRUCT(CarBodyShape) {
    using S = CarBodyShape;
    t.field("top", &S::top);
    t.field("bottom", &S::bottom);
    t.field("belt", &S::belt);
    t.field("width", &S::width);
    t.field("roofWidth", &S::roofWidth);
    t.field("lowerRoundness", &S::lowerRoundness);
    t.field("upperRoundness", &S::upperRoundness);
    t.field("noseRound", &S::noseRound);
    t.field("tailRound", &S::tailRound);
    t.field("windscreenStart", &S::windscreenStart);
    t.field("roofStart", &S::roofStart);
    t.field("roofEnd", &S::roofEnd);
    t.field("rearWindowEnd", &S::rearWindowEnd);
    t.field("sideWindowStart", &S::sideWindowStart);
    t.field("sideWindowEnd", &S::sideWindowEnd);
    t.field("pillar", &S::pillar);
    t.field("openTop", &S::openTop);
    t.field("wheelbase", &S::wheelbase);
    t.field("axleOffset", &S::axleOffset);
    t.field("wheelRadius", &S::wheelRadius);
    t.field("wheelHeight", &S::wheelHeight);
    t.field("archGap", &S::archGap);
    t.field("lightHeight", &S::lightHeight);
    t.field("lightWidth", &S::lightWidth);
    t.field("spoiler", &S::spoiler);
    t.field("scoop", &S::scoop);
    t.field("roofBars", &S::roofBars);
    t.field("bed", &S::bed);
    t.field("exhausts", &S::exhausts);
    t.field("stations", &S::stations);
}

namespace {

// The cross-section: a lower quarter from the underside's middle to the belt and an upper quarter
// from the belt over the glass house to the roof's middle, per side. The upper angles crowd the
// rails so the window edges stay crisp.
constexpr int kLowerSteps = 6;
// Degrees from the belt (0) to the roof's middle (90). surfaceOf picks its glass bands by index
// into this table, so adding or moving an entry shifts the window edges too.
constexpr std::array<float, 9> kUpperAngles = {0, 6, 16, 28, 40, 50, 58, 72, 90};
constexpr int kUpperSteps = static_cast<int>(kUpperAngles.size()) - 1;
constexpr int kSideSteps = kLowerSteps + kUpperSteps;
// With 6 lower and 8 upper steps a side has 14 segments and the closed ring 28 points; the
// underside's middle and the roof's middle are shared by both sides.
constexpr int kRing = 2 * kSideSteps;
constexpr float kLowerTuck = 0.35f;

// A smooth curve through the points that never overshoots them (monotone cubic).
float curveAt(const std::vector<Vector2>& points, float u) {
    if (points.empty()) return 0;
    // Outside the authored range the curve holds its end values, so points need not start at 0 or
    // finish at 1.
    if (u <= points.front().x || points.size() == 1) return points.front().y;
    if (u >= points.back().x) return points.back().y;
    std::size_t i = 0;
    while (i + 2 < points.size() && u > points[i + 1].x) ++i;
    auto slope = [&](std::size_t k) {
        const float h = points[k + 1].x - points[k].x;
        return h > 0 ? (points[k + 1].y - points[k].y) / h : 0.0f;
    };
    // The harmonic mean of the neighbouring slopes leans towards the flatter one, and a change of
    // sign or a flat neighbour gives 0. In the default top curve the slopes 0.2 and 2.67 around u
    // 0.3 give about 0.37, while the level roof from 0.45 to 0.72 gets 0 at both ends and stays
    // exactly level.
    auto tangent = [&](std::size_t k) {
        if (k == 0) return slope(0);
        if (k + 1 >= points.size()) return slope(k - 1);
        const float a = slope(k - 1), b = slope(k);
        return a * b <= 0 ? 0.0f : 2 * a * b / (a + b);
    };
    const float h = points[i + 1].x - points[i].x;
    if (h <= 0) return points[i + 1].y;
    // Cubic Hermite form: t runs from 0 to 1 across the segment, and the tangents are multiplied
    // by h because they are slopes per unit of u, not of t.
    const float t = (u - points[i].x) / h, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * points[i].y + (t3 - 2 * t2 + t) * h * tangent(i) + (-2 * t3 + 3 * t2) * points[i + 1].y +
           (t3 - t2) * h * tangent(i + 1);
}

// A plain saloon, for a body authored with only its size.
const CarBodyShape& defaultCurves() {
    // Static because BodyLoft keeps pointers to these curves; a local value would leave them
    // dangling. Only the four curves are used from here, the other fields come from the caller's
    // shape.
    static const CarBodyShape shape = [] {
        CarBodyShape s;
        s.top = {{0, 0.45f}, {0.05f, 0.55f}, {0.3f, 0.6f}, {0.45f, 1}, {0.72f, 1}, {0.86f, 0.66f}, {1, 0.62f}};
        s.bottom = {{0, 0.12f}, {0.1f, 0.02f}, {0.9f, 0.02f}, {1, 0.12f}};
        s.belt = {{0, 0.5f}, {1, 0.56f}};
        s.width = {{0, 0.84f}, {0.15f, 0.98f}, {0.5f, 1}, {0.85f, 0.98f}, {1, 0.88f}};
        return s;
    }();
    return shape;
}

// Chosen curve by curve, so a body may author its top line alone and take the rest from the
// saloon. It returns a reference to one of its arguments, so both must outlive the result.
const std::vector<Vector2>& orDefault(const std::vector<Vector2>& curve, const std::vector<Vector2>& fallback) {
    return curve.empty() ? fallback : curve;
}

// The larger of a and b, rounded over a band of width k where they meet.
float smoothMax(float a, float b, float k) { return 0.5f * (a + b + std::sqrt((a - b) * (a - b) + k * k)); }

// One slice across the body at length z. The heights are in the box's own axes, with 0 at
// mid-height, and scale is below 1 only within the rounded ends.
struct Section {
    float z = 0, bottom = 0, belt = 0, top = 0, halfWidth = 0, scale = 1;
};

// Rounds the last stretch of the nose or tail by drawing the section in towards the belt.
float endScale(float distance, float radius) {
    if (radius <= 0 || distance >= radius) return 1;
    // t is 0 where the rounding begins and 1 at the very end, following a quarter ellipse. The
    // scale is 1 at the full radius, about 0.94 halfway and 0.55 at the end, which leaves a face
    // for the cap to close.
    const float t = 1 - distance / radius;
    return 0.55f + 0.45f * std::sqrt(std::max(0.0f, 1 - t * t));
}

// Evaluates the body's surface without storing any of it: each query works out its section afresh
// from the curves. It keeps a reference to the shape and pointers to its curves, so the shape must
// outlive it.
class BodyLoft {
public:
    BodyLoft(Vector3 size, const CarBodyShape& shape) : size_(size), shape_(shape) {
        const CarBodyShape& d = defaultCurves();
        top_ = &orDefault(shape.top, d.top);
        bottom_ = &orDefault(shape.bottom, d.bottom);
        belt_ = &orDefault(shape.belt, d.belt);
        width_ = &orDefault(shape.width, d.width);
    }

    // The front is +Z, so u 0 lies at half the length and u 1 at minus half. On a 4.4 m car u 0.25
    // is z 1.1.
    float zAt(float u) const { return size_.z * 0.5f - u * size_.z; }
    float axleZ(int axle) const { return shape_.axleOffset + (axle == 0 ? 0.5f : -0.5f) * shape_.wheelbase; }
    float archRadius() const { return shape_.wheelRadius + shape_.archGap; }

    Section section(float u) const {
        const float floor = -size_.y * 0.5f;
        Section s;
        s.z = zAt(u);
        // Bottom, belt and top are worked out in this order because each line is pushed up by the
        // one below it.
        s.bottom = floor + curveAt(*bottom_, u) * size_.y;
        for (int axle = 0; axle < 2; ++axle) {
            const float dz = s.z - axleZ(axle), r = archRadius();
            // Within the arch radius the underside follows a circle round the wheel centre. With
            // the default radius of 0.33 + 0.05 and wheel height of 0.3, it peaks 0.68 above the
            // box bottom over the axle. Taking the larger value keeps an underside that is already
            // higher.
            if (std::fabs(dz) < r) s.bottom = std::max(s.bottom, floor + shape_.wheelHeight + std::sqrt(r * r - dz * dz));
        }
        // Where an arch or the belt would cut through the line above, the line swells over it.
        s.belt = smoothMax(floor + curveAt(*belt_, u) * size_.y, s.bottom + 0.05f, 0.1f);
        // smoothMax ends above both its inputs, so the top stays more than 0.03 over the belt and
        // the upper half never collapses or turns inside out. Where the two inputs are equal, the
        // band of 0.06 lifts the line by a further 0.03.
        s.top = smoothMax(floor + curveAt(*top_, u) * size_.y, s.belt + 0.03f, 0.06f);
        s.halfWidth = std::max(0.05f, curveAt(*width_, u) * size_.x * 0.5f);
        s.scale = std::min(endScale(u * size_.z, shape_.noseRound), endScale((1 - u) * size_.z, shape_.tailRound));
        return s;
    }

    // Point k (0 the underside's middle, kSideSteps the roof's middle) of the right side.
    Vector3 sidePoint(const Section& s, int k) const {
        float x, y;
        if (k <= kLowerSteps) {
            // Runs from 90 degrees at k 0 (x 0, y at the bottom) to 0 at the belt (full half
            // width). The exponent 2 / roundness makes it a superellipse: 2 gives a plain ellipse,
            // 5 a much squarer corner.
            const float a = 0.5f * kPi * (1 - static_cast<float>(k) / kLowerSteps), e = 2 / shape_.lowerRoundness;
            // The cosine of 90 degrees can come out slightly below zero in floats, and pow of a
            // negative base with a fractional exponent is NaN, hence the clamp to 0.
            x = s.halfWidth * std::pow(std::max(0.0f, std::cos(a)), e);
            y = s.belt - (s.belt - s.bottom) * std::pow(std::max(0.0f, std::sin(a)), e);
        } else {
            const float a = kUpperAngles[k - kLowerSteps] * kDeg2Rad, e = 2 / shape_.upperRoundness;
            const float up = std::pow(std::max(0.0f, std::sin(a)), e);
            // The width also narrows with height, from the full belt width to roofWidth of it at
            // the top, which leans the side windows inwards.
            x = s.halfWidth * std::pow(std::max(0.0f, std::cos(a)), e) * lerp(1, shape_.roofWidth, up);
            y = s.belt + (s.top - s.belt) * up;
        }
        // Below the belt the rounding only tucks the corner in a little, so the nose and tail keep a
        // face tall enough for lamps, grille and bumper.
        const float drawIn = y < s.belt ? 1 - kLowerTuck * (1 - s.scale) : s.scale;
        // At the very nose, scale 0.55, points above the belt come to 55% of their height over it,
        // but those below keep 1 - 0.35 * 0.45, about 84%, of their depth.
        return {x * s.scale, s.belt + (y - s.belt) * drawIn, s.z};
    }

    Vector3 ringPoint(const Section& s, int r) const {
        // Points 0 to 14 go up the right side; 15 to 27 come back down the left as mirror images
        // of 13 to 1, so neither middle point is repeated.
        if (r <= kSideSteps) return sidePoint(s, r);
        Vector3 p = sidePoint(s, kRing - r);
        p.x = -p.x;
        return p;
    }

    float topY(float u) const { return sidePoint(section(u), kSideSteps).y; }
    float beltY(float u) const { const Section s = section(u); return s.belt; }
    float halfWidthAt(float u) const { const Section s = section(u); return s.halfWidth * s.scale; }

    // How far out the section reaches at height y (0 when y misses it).
    static float reachAt(const std::vector<Vector3>& side, float y) {
        float reach = 0;
        for (std::size_t k = 0; k + 1 < side.size(); ++k) {
            const Vector3 a = side[k], b = side[k + 1];
            // Skips edges that do not cross height y, and level ones, which would divide by zero.
            // An edge that only touches y at an end still counts.
            if ((y - a.y) * (y - b.y) > 0 || a.y == b.y) continue;
            reach = std::max(reach, lerpUnclamped(a.x, b.x, (y - a.y) / (b.y - a.y)));
        }
        return reach;
    }

    // Where the surface lies along the length at (x, y), seen from the front or the tail.
    float surfaceZ(float x, float y, bool front) const {
        // Walks inwards from the end until a section is wide enough at this height to contain x. A
        // step is 0.004 of the length, about 18 mm on a 4.4 m car, so the answer is that coarse.
        // Each step rebuilds a whole section, so calls are not cheap.
        for (float d = 0; d < 0.4f; d += 0.004f) {
            const Section s = section(front ? d : 1 - d);
            std::vector<Vector3> side;
            for (int k = 0; k <= kSideSteps; ++k) side.push_back(sidePoint(s, k));
            if (std::fabs(x) <= reachAt(side, y)) return s.z;
        }
        // Nothing within the first 40% of the length reached the point, so the search limit stands
        // in for the surface.
        return zAt(front ? 0.4f : 0.6f);
    }

    std::vector<float> stations() const {
        std::vector<float> u;
        // Even steps, at least 8, cover the whole length and supply both 0 and 1. The lists below
        // add stations where the shape bends quickly or the material changes.
        const int steps = std::max(8, shape_.stations);
        for (int i = 0; i <= steps; ++i) u.push_back(static_cast<float>(i) / steps);
        // Extra slices within the rounded ends, closest together at the tip, where endScale
        // changes fastest. A 0.3 m nose on a 4.4 m car is only 0.068 of the length, about two even
        // steps of 1/32.
        for (float t : {0.03f, 0.1f, 0.2f, 0.34f, 0.52f, 0.75f}) {
            u.push_back(t * shape_.noseRound / size_.z);
            u.push_back(1 - t * shape_.tailRound / size_.z);
        }
        for (int axle = 0; axle < 2; ++axle)
            for (int k = 0; k <= 8; ++k) {
                // Equal angles round the arch rather than equal lengths, so the steep feet of the
                // arc get the closest slices. The next line is zAt solved for u: a front axle at z
                // 1.3 on a 4.4 m car gives u 0.205 at the arch's top.
                const float dz = archRadius() * std::cos(kPi * k / 8);
                u.push_back((size_.z * 0.5f - axleZ(axle) - dz) / size_.z);
            }
        const float pillarHalf = 0.05f / size_.z;
        // surfaceOf judges a band by its middle, so glass can only change at a station; without
        // these, window edges would jump to the nearest even step. A negative pillar is clamped to
        // 0 below and merges with the nose.
        for (float edge : {shape_.windscreenStart, shape_.roofStart, shape_.roofEnd, shape_.rearWindowEnd,
                           shape_.sideWindowStart, shape_.sideWindowEnd, shape_.pillar - pillarHalf, shape_.pillar + pillarHalf})
            u.push_back(edge);
        for (float& v : u) v = clamp01(v);
        std::sort(u.begin(), u.end());
        std::vector<float> kept;
        for (float v : u)
            if (kept.empty() || v - kept.back() > 0.003f) kept.push_back(v);
        // The station at 1 may have been dropped as too close to its neighbour; moving the last
        // kept one there makes the shell reach the tail exactly.
        kept.back() = 1;
        return kept;
    }

    // What covers the band between two stations (mid-length um) on side segment j.
    CarBodySurface surfaceOf(float um, int j) const {
        // The two segments nearest the middle of the underside are dark trim, the rest up to the
        // belt is paint.
        if (j < 2) return CarBodySurface::Trim;
        if (j < kLowerSteps) return CarBodySurface::Paint;
        const int up = j - kLowerSteps;
        const CarBodyShape& s = shape_;
        auto within = [um](float a, float b) { return um > a && um < b; };
        // Of the 8 upper segments, 1 to 4 (6 to 50 degrees) can be side windows and 6 and 7 (58 to
        // 90) the windscreen or rear window. Segment 0 stays a painted sill and segment 5 the roof
        // rail between them.
        const bool roofBand = up >= kUpperSteps - 2, sideBand = up >= 1 && up <= kUpperSteps - 4;
        if (s.openTop) {
            // A screen that wraps round to the sides, and the dark cockpit behind it.
            if (up >= 1 && within(s.windscreenStart, s.roofStart)) return CarBodySurface::Glass;
            return up >= 1 && within(s.roofStart, s.roofEnd) ? CarBodySurface::Trim : CarBodySurface::Paint;
        }
        if (roofBand && within(s.windscreenStart, s.roofStart)) return CarBodySurface::Glass;
        if (roofBand && within(s.roofEnd, s.rearWindowEnd)) return CarBodySurface::Glass;
        // The same half width of 0.05 m as the pillar stations, so the painted strip is about 0.1
        // m wide whatever the car's length.
        const bool atPillar = s.pillar > 0 && std::fabs(um - s.pillar) < 0.05f / size_.z;
        if (sideBand && within(s.sideWindowStart, s.sideWindowEnd) && !atPillar) return CarBodySurface::Glass;
        return CarBodySurface::Paint;
    }

    Vector3 size() const { return size_; }
    const CarBodyShape& shape() const { return shape_; }

private:
    Vector3 size_;
    const CarBodyShape& shape_;
    const std::vector<Vector2>* top_;
    const std::vector<Vector2>* bottom_;
    const std::vector<Vector2>* belt_;
    const std::vector<Vector2>* width_;
};

// Writes into a builder it does not own. The transform current at construction becomes the body's
// frame, so set it beforehand. shell must run only once per writer, since it looks up normals_ by
// grid position from the first entry.
class BodyWriter {
public:
    BodyWriter(MeshBuilder& builder, const BodyLoft& loft, int firstSubmesh)
        : builder_(builder), loft_(loft), first_(firstSubmesh), base_(builder.transform()) {}

    void shell() {
        const std::vector<float> u = loft_.stations();
        std::vector<std::vector<Vector3>> grid;
        for (float v : u) {
            const Section s = loft_.section(v);
            auto& ring = grid.emplace_back();
            for (int r = 0; r < kRing; ++r) ring.push_back(loft_.ringPoint(s, r));
        }
        const std::size_t n = grid.size();
        std::vector<std::uint32_t> index(n * kRing);
        const float orientation = outwardSign(grid);
        for (std::size_t i = 0; i < n; ++i)
            for (int r = 0; r < kRing; ++r) {
                // Normals come from the difference between neighbours on either side, one-sided at
                // the nose and tail and wrapping round the ring, so neighbouring patches share
                // them and shade smoothly.
                const Vector3 along = grid[std::min(i + 1, n - 1)][r] - grid[i > 0 ? i - 1 : 0][r];
                const Vector3 around = grid[i][(r + 1) % kRing] - grid[i][(r + kRing - 1) % kRing];
                normals_.push_back(normalized(cross(along, around)) * orientation);
                index[i * kRing + r] = builder_.vertex(grid[i][r], normals_.back());
            }
        for (std::size_t i = 0; i + 1 < n; ++i)
            for (int r = 0; r < kRing; ++r) {
                // Folds the left side onto the right for the material: ring segment 27 becomes 0
                // and 14 becomes 13, which keeps both sides alike.
                const int next = (r + 1) % kRing, j = r < kSideSteps ? r : kRing - 1 - r;
                use(loft_.surfaceOf(0.5f * (u[i] + u[i + 1]), j));
                const std::uint32_t a = index[i * kRing + r], b = index[i * kRing + next], c = index[(i + 1) * kRing + next],
                                    d = index[(i + 1) * kRing + r];
                // The normals at two opposite corners of the patch, added, serve as one outward
                // direction for both of its triangles.
                const Vector3 outward = normals_[i * kRing + r] + normals_[(i + 1) * kRing + next];
                builder_.triangle(a, b, c, outward);
                builder_.triangle(a, c, d, outward);
            }
        // The rounding stops at 55% of the section, so both ends are still open here.
        cap(grid.front(), {0, 0, 1});
        cap(grid.back(), {0, 0, -1});
    }

    void details() {
        const CarBodyShape& s = loft_.shape();
        lights(true);
        lights(false);
        bumpers();
        mirrors();
        exhausts();
        if (s.spoiler == 1) lip();
        if (s.spoiler >= 2) wing();
        if (s.scoop) scoop();
        if (s.roofBars && !s.openTop) roofBars();
        if (s.bed) bed();
        // The parts above leave the builder in their own frame, so the caller's is restored last.
        builder_.setTransform(base_);
    }

private:
    // The sign that turns cross(along, around) outwards: a right-side point at mid-length faces +x.
    static float outwardSign(const std::vector<std::vector<Vector3>>& grid) {
        // There are at least 9 even stations, so the middle one has a neighbour on each side.
        const std::size_t i = grid.size() / 2;
        const Vector3 along = grid[i + 1][kLowerSteps] - grid[i - 1][kLowerSteps];
        const Vector3 around = grid[i][kLowerSteps + 1] - grid[i][kLowerSteps - 1];
        return cross(along, around).x >= 0 ? 1.0f : -1.0f;
    }

    // The enum's order is the sub-mesh order, so reordering it moves surfaces to other sub-meshes.
    void use(CarBodySurface surface) { builder_.setSubmesh(first_ + static_cast<int>(surface)); }

    // The flat face closing the nose or the tail, a fan round the ring's middle.
    void cap(const std::vector<Vector3>& ring, Vector3 normal) {
        use(CarBodySurface::Paint);
        Vector3 middle;
        for (const Vector3& p : ring) middle += p / static_cast<float>(ring.size());
        const std::uint32_t centre = builder_.vertex(middle, normal);
        std::vector<std::uint32_t> rim;
        // The rim is written again with the flat normal instead of sharing the shell's vertices,
        // which gives a hard edge round the face.
        for (const Vector3& p : ring) rim.push_back(builder_.vertex(p, normal));
        for (std::size_t r = 0; r < rim.size(); ++r) builder_.triangle(centre, rim[r], rim[(r + 1) % rim.size()], normal);
    }

    void block(CarBodySurface surface, Vector3 centre, Vector3 size, float yawDeg = 0, float bevel = 0, float pitchDeg = 0) {
        use(surface);
        // centre is in the body's frame. The transform starts from base_ each time rather than the
        // current one, so parts do not build on each other's placement.
        builder_.setTransform(base_ * Matrix4::trs(centre, Quaternion::euler(pitchDeg, yawDeg, 0), Vector3::one()));
        if (bevel > 0) addBevelledBox(builder_, size, bevel, 1, true);
        else addBox(builder_, size);
    }

    // A lamp set into the nose or tail at (x, y), its face turned to follow the body's curve across
    // and up; the part behind the face sinks into the body.
    void lamp(CarBodySurface surface, bool front, float x, float y, Vector3 size, float standOut) {
        const float inner = loft_.surfaceZ(x - size.x * 0.5f, y, front), outer = loft_.surfaceZ(x + size.x * 0.5f, y, front);
        const float low = loft_.surfaceZ(x, y - size.y * 0.5f, front), high = loft_.surfaceZ(x, y + size.y * 0.5f, front);
        // The face stands proud of the furthest-out point it covers, so a curved nose never swallows it.
        const float middle = loft_.surfaceZ(x, y, front);
        // Outwards is +z at the nose but -z at the tail, so the furthest point is the largest
        // value at one end and the smallest at the other.
        const float furthest = front ? std::max({inner, outer, low, high, middle}) : std::min({inner, outer, low, high, middle});
        const float face = furthest + (front ? standOut : -standOut);
        // If the outer edge lies 0.05 behind the inner one across a 0.4 m lamp at the front right,
        // the yaw is about +7 degrees, turning the face outwards.
        const float yaw = -std::atan2(outer - inner, size.x) * kRad2Deg, pitch = std::atan2(high - low, size.y) * kRad2Deg;
        const float z = face + (front ? -0.5f : 0.5f) * size.z;
        block(surface, {x, y, z}, size, yaw, std::min(size.y, size.z) * 0.3f, pitch);
    }

    float lightY(bool front) const {
        const Section s = loft_.section(front ? 0.04f : 0.96f);
        return lerp(s.bottom, s.belt, loft_.shape().lightHeight);
    }

    void lights(bool front) {
        const Vector3 size = loft_.size();
        const float w = loft_.shape().lightWidth * size.x, h = std::clamp(size.y * 0.09f, 0.08f, 0.14f);
        const float y = lightY(front);
        for (float side : {-1.0f, 1.0f}) {
            // Before scaling, the lamp's outer edge sits at 86% of the half width. A 1.8 m car
            // with lamps of 0.396 m gets x 0.576, then the end's scale pulls it in with the body.
            const float x = side * (0.5f * size.x * 0.86f - 0.5f * w) * loft_.section(front ? 0.02f : 0.98f).scale;
            if (front) {
                lamp(CarBodySurface::Headlight, true, x, y, {w, h, 0.16f}, 0.012f);
                continue;
            }
            lamp(CarBodySurface::TailLight, false, x, y, {w, h, 0.16f}, 0.012f);
            // Lies over the inner part of the tail light. Where both find the same furthest point,
            // the larger stand-out puts its face 8 mm further out, so it is not buried.
            lamp(CarBodySurface::BrakeLight, false, x - side * w * 0.18f, y, {w * 0.5f, h * 0.55f, 0.16f}, 0.02f);
        }
        if (front) {
            const float gy = lerp(loft_.section(0.03f).bottom, y, 0.45f);
            lamp(CarBodySurface::Grille, true, 0, gy, {size.x * 0.4f, h * 1.3f, 0.16f}, 0.008f);
        }
    }

    void bumpers() {
        const Vector3 size = loft_.size();
        for (bool front : {true, false}) {
            const Section s = loft_.section(front ? 0.03f : 0.97f);
            const float y = s.bottom + 0.07f;
            // Centred on x 0, so the probes to the left and right agree and the bumper gets no
            // yaw, only the pitch of the end.
            lamp(CarBodySurface::Trim, front, 0, y, {size.x * 0.7f * s.scale, 0.1f, 0.2f}, 0.03f);
        }
    }

    void mirrors() {
        const CarBodyShape& s = loft_.shape();
        const float u = s.windscreenStart + 0.035f, y = loft_.beltY(u) + 0.07f, half = loft_.halfWidthAt(u), z = loft_.zAt(u);
        for (float side : {-1.0f, 1.0f}) {
            block(CarBodySurface::Mirror, {side * (half + 0.07f), y, z}, {0.12f, 0.09f, 0.14f}, 0, 0.035f);
            // The bracket spans from 0.015 inside the body's side to 0.045 outside, while the
            // mirror starts 0.01 outside, so it joins the two without a gap.
            block(CarBodySurface::Trim, {side * (half + 0.015f), y - 0.02f, z}, {0.06f, 0.03f, 0.05f});
        }
    }

    void exhausts() {
        const CarBodyShape& s = loft_.shape();
        const Vector3 size = loft_.size();
        const Section rear = loft_.section(0.97f);
        const float y = rear.bottom + 0.05f;
        // Zero or a negative number still gives one pipe, set off to the +x side; two are placed
        // evenly about the middle.
        const int count = std::clamp(s.exhausts, 1, 2);
        for (int i = 0; i < count; ++i) {
            const float x = count == 1 ? size.x * 0.28f : (i == 0 ? -1 : 1) * size.x * 0.3f;
            const float z = loft_.surfaceZ(x, y + 0.06f, false) - 0.04f;
            use(CarBodySurface::Chrome);
            // A quarter turn about X lays the cylinder's upright axis along the car.
            builder_.setTransform(base_ * Matrix4::trs({x, y, z}, Quaternion::euler(90, 0, 0), Vector3::one()));
            addCylinder(builder_, {0.085f, 0.2f, 0.085f}, 10, 1, true);
        }
    }

    // Midway between the rear window's end and the tail: 0.93 for the default shape.
    float deckU() const { return 0.5f * (loft_.shape().rearWindowEnd + 1); }

    void lip() {
        const float u = std::min(0.97f, deckU() + 0.05f);
        block(CarBodySurface::Paint, {0, loft_.topY(u) + 0.02f, loft_.zAt(u)}, {loft_.halfWidthAt(u) * 1.6f, 0.05f, 0.14f}, 0, 0.02f);
    }

    void wing() {
        // Capped at 0.96 to keep the wing off the very tail. The stands are as tall as the lift
        // and centred at half of it, so they run from the deck to the blade.
        const float u = std::min(0.96f, deckU() + 0.04f), z = loft_.zAt(u), deck = loft_.topY(u);
        const float half = loft_.halfWidthAt(u), lift = loft_.shape().spoiler >= 3 ? 0.3f : 0.2f;
        block(CarBodySurface::Accent, {0, deck + lift, z}, {half * 1.8f, 0.035f, 0.3f}, 0, 0.012f);
        for (float side : {-1.0f, 1.0f}) {
            block(CarBodySurface::Accent, {side * half * 0.62f, deck + lift * 0.5f, z}, {0.04f, lift, 0.12f});
            block(CarBodySurface::Accent, {side * half * 0.9f, deck + lift, z}, {0.025f, 0.12f, 0.32f});
        }
    }

    void scoop() {
        const float u = loft_.shape().windscreenStart * 0.55f, z = loft_.zAt(u);
        // Sized from the bonnet: 0.3 of a 4.4 m car gives about 0.55 m. Centred at 0.55 of the
        // bonnet's length, the scoop ends short of the windscreen.
        const float length = loft_.shape().windscreenStart * loft_.size().z * 0.42f, y = loft_.topY(u);
        const float w = loft_.size().x * 0.3f;
        block(CarBodySurface::Paint, {0, y + 0.02f, z}, {w, 0.1f, length}, 0, 0.04f);
        block(CarBodySurface::Grille, {0, y + 0.03f, z + length * 0.5f}, {w * 0.8f, 0.06f, 0.02f});
    }

    void roofBars() {
        const CarBodyShape& s = loft_.shape();
        const float u0 = s.roofStart + 0.02f, u1 = s.roofEnd - 0.02f, z0 = loft_.zAt(u0), z1 = loft_.zAt(u1);
        // The rails are level, so they take the higher of the two roof ends to clear the other. z0
        // lies ahead of z1, which keeps their length z0 - z1 positive.
        const float y = std::max(loft_.topY(u0), loft_.topY(u1)) + 0.05f, half = loft_.halfWidthAt(0.5f * (u0 + u1)) * s.roofWidth * 0.75f;
        for (float side : {-1.0f, 1.0f}) block(CarBodySurface::Chrome, {side * half, y, 0.5f * (z0 + z1)}, {0.04f, 0.04f, z0 - z1});
        for (float z : {z0 - 0.15f, z1 + 0.15f}) block(CarBodySurface::Trim, {0, y + 0.02f, z}, {half * 2.1f, 0.035f, 0.05f});
    }

    void bed() {
        const CarBodyShape& s = loft_.shape();
        const float u0 = s.rearWindowEnd + 0.01f, u1 = 0.985f, z0 = loft_.zAt(u0), z1 = loft_.zAt(u1);
        // The whole bed uses the height and width at its middle station, so floor and rails stay
        // straight where the body tapers.
        const float y = loft_.topY(0.5f * (u0 + u1)), half = loft_.halfWidthAt(0.5f * (u0 + u1));
        block(CarBodySurface::Trim, {0, y + 0.01f, 0.5f * (z0 + z1)}, {half * 1.7f, 0.03f, z0 - z1});
        for (float side : {-1.0f, 1.0f})
            block(CarBodySurface::Paint, {side * half * 0.9f, y + 0.05f, 0.5f * (z0 + z1)}, {0.07f, 0.1f, z0 - z1}, 0, 0.02f);
    }

    MeshBuilder& builder_;
    const BodyLoft& loft_;
    int first_;
    Matrix4 base_;
    std::vector<Vector3> normals_;
};

}  // namespace

void addCarBody(MeshBuilder& builder, Vector3 size, const CarBodyShape& shape, int firstSubmesh) {
    // A flat or negative box adds nothing to the mesh; the loft divides by the length.
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) return;
    const BodyLoft loft(size, shape);
    BodyWriter writer(builder, loft, firstSubmesh);
    writer.shell();
    writer.details();
}

}  // namespace engine
