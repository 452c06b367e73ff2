/*
 * Fills the surroundings of a track by drawing random values from one seeded Placer and adding
 * each object to the builder under its own sub-mesh. Trees, buildings and rocks ask the Placer for
 * a spot clear of the track, hills go on a wide ring around it, and grandstands are set along the
 * path without random draws. All draws share one sequence, so changing a count or the order of
 * draws moves whatever is placed afterwards.
 */
#include "game/race/TrackScenery.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "engine/math/Matrix4.h"
#include "engine/render/MeshPrimitives.h"

using engine::Matrix4;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

namespace {
struct Area {
    Vector3 min, max, centre;
};

Area areaAround(const TrackPath& path, float margin) {
    Vector3 lo = path.sections().front().centre, hi = lo;
    for (const auto& s : path.sections()) {
        lo = engine::min(lo, s.centre);
        hi = engine::max(hi, s.centre);
    }
    // The margin widens only x and z; the centre keeps the middle height of the track, which is
    // why hill() replaces its y with 0.
    return {lo - Vector3{margin, 0, margin}, hi + Vector3{margin, 0, margin}, (lo + hi) * 0.5f};
}

class Placer {
public:
    // The path and shape are held by reference and must outlive the Placer.
    Placer(const TrackPath& path, const TrackShape& shape, std::uint32_t seed)
        : path_(path), shape_(shape), random_(seed), area_(areaAround(path, 160)) {}

    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    const Area& area() const { return area_; }

    // A ground spot at least `gap` metres beyond the barriers and their embankments; nothing after many tries.
    std::optional<Vector3> spot(float gap) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const Vector3 p{uniform(area_.min.x, area_.max.x), 0, uniform(area_.min.z, area_.max.z)};
            // The last term is the width of the embankment slope, with the ground taken as height
            // 0. For the default shape, a gap of 6 and a track 2 m up, the spot must be over 10.8
            // + 6 + 3.2 = 20 m away. Other objects are not considered, so scenery may overlap.
            if (path_.clearance(p) > shape_.outerEdge() + gap + 1.6f * path_.heightNear(p)) return p;
        }
        return std::nullopt;
    }

private:
    const TrackPath& path_;
    const TrackShape& shape_;
    std::mt19937 random_;
    Area area_;
};

void box(MeshBuilder& builder, const Matrix4& base, Vector3 centre, Vector3 size) {
    builder.setTransform(base * Matrix4::translate(centre));
    engine::addBox(builder, size);
}

void tree(MeshBuilder& builder, Placer& placer, Vector3 at) {
    const float scale = placer.uniform(0.7f, 1.4f);
    // The tree is modelled in metres from its foot, and the base then scales, turns and moves
    // trunk and leaves together.
    const Matrix4 base = Matrix4::trs(at, Quaternion::euler(0, placer.uniform(0, 360), 0), Vector3::one() * scale);
    builder.setSubmesh(kTrunk);
    builder.setTransform(base * Matrix4::translate({0, 1.25f, 0}));
    engine::addCylinder(builder, {0.5f, 2.5f, 0.5f}, 6, 0.8f, false);
    builder.setSubmesh(kLeaves);
    if (placer.uniform(0, 1) < 0.6f) {
        builder.setTransform(base * Matrix4::translate({0, 5.5f, 0}));
        engine::addCylinder(builder, {3.8f, 7, 3.8f}, 7, 0, false);
    } else {
        builder.setTransform(base * Matrix4::translate({0, 4.6f, 0}));
        engine::addSphere(builder, {4.4f, 4, 4.4f}, 7, false);
    }
}

void building(MeshBuilder& builder, Placer& placer, Vector3 at) {
    // Braced initialisers are evaluated left to right, which keeps the order of the random draws
    // fixed.
    const Vector3 size{placer.uniform(12, 30), placer.uniform(10, 55), placer.uniform(12, 30)};
    const Matrix4 base = Matrix4::trs(at, Quaternion::euler(0, placer.uniform(0, 90), 0), Vector3::one());
    builder.setSubmesh(kWall);
    box(builder, base, {0, size.y * 0.5f, 0}, size);
    builder.setSubmesh(kWindow);
    // A band is added only if it ends below the roof: a 10 m building gets floors at 2.2 and 5.7,
    // while 9.2 + 1.5 is too high. The extra 0.1 m lets the windows stand out 5 cm from each wall.
    for (float floor = 2.2f; floor + 1.5f < size.y; floor += 3.5f)
        box(builder, base, {0, floor + 0.7f, 0}, {size.x + 0.1f, 1.3f, size.z + 0.1f});
}

void rock(MeshBuilder& builder, Placer& placer, Vector3 at) {
    const float s = placer.uniform(1.5f, 6);
    builder.setSubmesh(kRock);
    builder.setTransform(Matrix4::trs(at, Quaternion::euler(0, placer.uniform(0, 360), 0), Vector3::one()));
    engine::addSphere(builder, {s * placer.uniform(1, 1.8f), s * 0.7f, s}, 5, false);
}

void hill(MeshBuilder& builder, Placer& placer) {
    const float angle = placer.uniform(0, 6.2832f);
    const float reach = std::max(placer.area().max.x - placer.area().min.x, placer.area().max.z - placer.area().min.z);
    // The ring is measured from the longer side of the area, margins included: a reach of 800 m
    // puts hill centres 440 to 640 m from the middle.
    const float radius = reach * placer.uniform(0.55f, 0.8f);
    const Vector3 at = placer.area().centre + Vector3{std::cos(angle) * radius, 0, std::sin(angle) * radius};
    const float width = placer.uniform(120, 260);
    builder.setSubmesh(kHill);
    builder.setTransform(Matrix4::trs({at.x, 0, at.z}, Quaternion::euler(0, placer.uniform(0, 180), 0), Vector3::one()));
    engine::addSphere(builder, {width, placer.uniform(50, 140), width * placer.uniform(0.6f, 1)}, 10, true);
}

// Stepped seating facing the track, with a roof on posts.
void grandstand(MeshBuilder& builder, const TrackPath& path, const TrackShape& shape, float distance, float outside) {
    const TrackSection s = path.at(distance);
    // Subtracting the section's height puts the stand on the ground at 0 even where the track is
    // raised.
    const Vector3 at = s.centre + s.side * (outside * (shape.outerEdge() + 9)) - Vector3{0, s.centre.y, 0};
    const Vector3 facingTrack = s.side * -outside;
    const Matrix4 base = Matrix4::trs(at, Quaternion::lookRotation(facingTrack), Vector3::one());
    builder.setSubmesh(kStand);
    // Each step is a solid block from the ground up, higher and further from the track than the
    // one before: step 0 is 1.2 m tall, step 4 is 6 m tall and 8 m further back.
    for (int step = 0; step < 5; ++step)
        box(builder, base, {0, 0.6f + step * 0.6f, -2.0f * step}, {28, 1.2f + step * 1.2f, 2});
    for (float x : {-13.5f, 13.5f}) box(builder, base, {x, 5, -9}, {0.4f, 10, 0.4f});
    builder.setSubmesh(kRoof);
    // The roof's underside is at 10 m, exactly the top of the two rear posts.
    box(builder, base, {0, 10.2f, -4.5f}, {30, 0.4f, 11});
}
}  // namespace

void addScenery(MeshBuilder& builder, const TrackPath& path, const TrackShape& shape, const SceneryCounts& counts) {
    Placer placer(path, shape, counts.seed);
    for (int k = 0; k < counts.trees; ++k)
        if (auto p = placer.spot(6)) tree(builder, placer, *p);
    for (int k = 0; k < counts.buildings; ++k)
        if (auto p = placer.spot(40)) building(builder, placer, *p);
    for (int k = 0; k < counts.rocks; ++k)
        if (auto p = placer.spot(5)) rock(builder, placer, *p);
    for (int k = 0; k < counts.hills; ++k) hill(builder, placer);
    // On a clockwise loop the inside is to the right, so this is -1 and the stands go on the left.
    const float outside = -path.insideSign();
    // Negative distances wrap to the stretch before the start line: -40, -72, -104 and so on. The
    // 32 m step leaves 2 m between the 30 m roofs.
    for (int k = 0; k < counts.grandstands; ++k) grandstand(builder, path, shape, -40.0f - 32.0f * k, outside);
    builder.setSubmesh(kSceneryParts - 1);  // every part exists, even when a count is zero
    // Without this reset, geometry added later would be placed in the frame of the last object.
    builder.setTransform(Matrix4::identity());
}
