/*
 * Turns the sections of a TrackPath into quads on a MeshBuilder. Long features build one piece per
 * pair of neighbouring sections, while the start line and grid boxes ask the path for sections at
 * exact distances. Kerbs and barriers select their own sub-meshes and leave the last one selected;
 * the other builders draw into whichever one the caller has set.
 */
#include "game/race/TrackMeshes.h"

#include <cmath>

using engine::MeshBuilder;
using engine::Vector3;

namespace {
// A quad between sections a and b at sideways offsets left..right and heights low..high.
void strip(MeshBuilder& builder, const TrackSection& a, const TrackSection& b, float left, float right, float lift,
           Vector3 outward) {
    const Vector3 up{0, lift, 0};
    builder.quad(a.centre + a.side * left + up, a.centre + a.side * right + up, b.centre + b.side * right + up,
                 b.centre + b.side * left + up, outward);
}

// The corner order is the same for faces that look towards the track and away from it, so outward
// is what tells the two apart.
void wallFace(MeshBuilder& builder, const TrackSection& a, const TrackSection& b, float offset, float low, float high,
              Vector3 outward) {
    const Vector3 pa = a.centre + a.side * offset, pb = b.centre + b.side * offset;
    builder.quad(pa + Vector3{0, low, 0}, pb + Vector3{0, low, 0}, pb + Vector3{0, high, 0}, pa + Vector3{0, high, 0},
                 outward);
}

template <class Visit>
void forEachSegment(const TrackPath& path, Visit visit) {
    const auto& s = path.sections();
    // The path's last section repeats its first, so plain neighbouring pairs already close the
    // loop: 101 sections give 100 segments. Writing i + 1 < size also keeps an empty list from
    // underflowing.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) visit(s[i], s[i + 1]);
}
}  // namespace

void addTrackBand(MeshBuilder& builder, const TrackPath& path, float from, float to, float lift) {
    forEachSegment(path, [&](const TrackSection& a, const TrackSection& b) {
        strip(builder, a, b, from, to, lift, Vector3::up());
    });
}

void addKerbs(MeshBuilder& builder, const TrackPath& path, const TrackShape& shape, int redSubmesh, int whiteSubmesh,
              float blockLength, float minTurn) {
    constexpr float kLift = 0.04f;
    // The two windows cover 15 m behind to 15 m ahead, and 0 to 30 m ahead. Only the headings at a
    // window's ends are compared, so a left and an equal right inside one window cancel out.
    forEachSegment(path, [&](const TrackSection& a, const TrackSection& b) {
        // Kerbs run from a little before a bend to a little after it.
        if (std::max(path.turnAhead(a.distance - 15, 30), path.turnAhead(a.distance, 30)) < minTurn) return;
        // A segment takes one colour from its start distance: with 2 m blocks, 3 m gives block 1
        // (red) and 5 m gives block 2 (white). Sections should therefore be closer together than
        // blockLength.
        builder.setSubmesh(static_cast<int>(a.distance / blockLength) % 2 ? redSubmesh : whiteSubmesh);
        strip(builder, a, b, shape.roadHalf(), shape.kerbOuter(), kLift, Vector3::up());
        strip(builder, a, b, -shape.kerbOuter(), -shape.roadHalf(), kLift, Vector3::up());
    });
}

void addBarriers(MeshBuilder& builder, const TrackPath& path, const TrackShape& shape, int wallSubmesh,
                 int stripeSubmesh) {
    const float inner = shape.barrierOffset(), outer = shape.outerEdge(), h = shape.barrierHeight;
    forEachSegment(path, [&](const TrackSection& a, const TrackSection& b) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 towardsTrack = a.side * -sign;
            builder.setSubmesh(wallSubmesh);
            wallFace(builder, a, b, sign * inner, 0, h, towardsTrack);
            wallFace(builder, a, b, sign * outer, 0, h, -towardsTrack);
            // Swapping the offsets on the left side keeps left below right: the default shape
            // gives 10.2 to 10.8 and -10.8 to -10.2.
            strip(builder, a, b, sign > 0 ? inner : -outer, sign > 0 ? outer : -inner, h, Vector3::up());
            builder.setSubmesh(stripeSubmesh);
            // Standing 1 cm proud of the wall keeps the stripe from flickering against the face
            // behind it.
            wallFace(builder, a, b, sign * (inner - 0.01f), 0.55f * h, 0.8f * h, towardsTrack);
        }
    });
}

void addEmbankments(MeshBuilder& builder, const TrackPath& path, const TrackShape& shape, float groundHeight) {
    constexpr float kSlope = 1.6f;  // metres outwards per metre down
    forEachSegment(path, [&](const TrackSection& a, const TrackSection& b) {
        const float ha = a.centre.y - groundHeight, hb = b.centre.y - groundHeight;
        // A segment is skipped only when both ends are practically on the ground, so a ramp still
        // gets its slope where one end touches down.
        if (ha < 0.05f && hb < 0.05f) return;
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 topA = a.centre + a.side * (sign * shape.outerEdge());
            const Vector3 topB = b.centre + b.side * (sign * shape.outerEdge());
            // With the track 2 m above ground, the foot lies 3.2 m further out and 2 m lower.
            // Placer::spot uses the same 1.6 ratio, so change both together.
            const Vector3 footA = topA + a.side * (sign * kSlope * ha) - Vector3{0, ha, 0};
            const Vector3 footB = topB + b.side * (sign * kSlope * hb) - Vector3{0, hb, 0};
            builder.quad(topA, topB, footB, footA, a.side * sign + Vector3::up());
        }
    });
}

void addStartLine(MeshBuilder& builder, const TrackPath& path, const TrackShape& shape) {
    constexpr float kSquare = 1.0f;
    constexpr float kLift = 0.03f;
    const int across = static_cast<int>(shape.roadWidth / kSquare);
    for (int row = 0; row < 2; ++row) {
        const TrackSection a = path.at(row * kSquare), b = path.at((row + 1) * kSquare);
        // Starting each row at its own parity makes the chequers: on a 12 m road, row 0 fills
        // squares 0, 2 to 10 and row 1 fills 1, 3 to 11.
        for (int k = (row % 2); k < across; k += 2) {
            const float left = -shape.roadHalf() + k * kSquare;
            strip(builder, a, b, left, left + kSquare, kLift, Vector3::up());
        }
    }
}

void addGridBoxes(MeshBuilder& builder, const TrackPath& path, const std::vector<float>& slotDistances,
                  const std::vector<float>& slotOffsets) {
    constexpr float kHalfWidth = 1.3f, kLine = 0.2f, kTick = 1.2f, kLift = 0.03f;
    for (std::size_t k = 0; k < slotDistances.size(); ++k) {
        const float d = slotDistances[k] + 2.6f;  // the bracket sits just ahead of the car's centre
        // Both lists are read with the same index, so slotOffsets needs at least as many entries
        // as slotDistances.
        const float o = slotOffsets[k];
        // A slot at 10 m gives front 12.6, back 12.4 and tick 11.4: a crossbar 0.2 m deep with two
        // 1 m legs pointing back along the car.
        const TrackSection front = path.at(d), back = path.at(d - kLine), tick = path.at(d - kTick);
        strip(builder, back, front, o - kHalfWidth, o + kHalfWidth, kLift, Vector3::up());
        strip(builder, tick, back, o - kHalfWidth, o - kHalfWidth + kLine, kLift, Vector3::up());
        strip(builder, tick, back, o + kHalfWidth - kLine, o + kHalfWidth, kLift, Vector3::up());
    }
}

ColliderMesh colliderMesh(const engine::Mesh& mesh) {
    ColliderMesh out;
    out.vertices.reserve(mesh.vertices().size());
    // Positions keep their order, so the mesh's indices stay valid for the copied list.
    for (const auto& v : mesh.vertices()) out.vertices.push_back(v.position);
    out.triangles.assign(mesh.indices().begin(), mesh.indices().end());
    return out;
}
