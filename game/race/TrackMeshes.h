#pragma once
// The geometry of a race track along its centre line: drivable surface, kerbs, barriers, start
// line, grid boxes and embankments down to the ground, each added to a MeshBuilder sub-mesh.
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "game/race/TrackPath.h"
#include "game/race/TrackShape.h"

// The flat band between two sideways offsets, over the whole loop, raised by lift.
void addTrackBand(engine::MeshBuilder& builder, const TrackPath& path, float from, float to, float lift);
// Red and white kerb blocks of blockLength where the track turns more than minTurn degrees per 30 m.
void addKerbs(engine::MeshBuilder& builder, const TrackPath& path, const TrackShape& shape, int redSubmesh,
              int whiteSubmesh, float blockLength, float minTurn);
// Both barriers: faces, tops and a coloured band along each inner face.
void addBarriers(engine::MeshBuilder& builder, const TrackPath& path, const TrackShape& shape, int wallSubmesh,
                 int stripeSubmesh);
// Slopes from the outer edges down to the ground wherever the track runs above it.
void addEmbankments(engine::MeshBuilder& builder, const TrackPath& path, const TrackShape& shape, float groundHeight);
// A chequered band across the road at distance 0.
void addStartLine(engine::MeshBuilder& builder, const TrackPath& path, const TrackShape& shape);
// A painted bracket for each grid slot pose.
void addGridBoxes(engine::MeshBuilder& builder, const TrackPath& path, const std::vector<float>& slotDistances,
                  const std::vector<float>& slotOffsets);

// The triangles of a mesh as collider input.
struct ColliderMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
};
ColliderMesh colliderMesh(const engine::Mesh& mesh);
