#pragma once
// A road swept along a smooth curve through control points: the surface in one sub-mesh, edge lines
// and a dashed centre line in another, so a track or a street is one mesh with two materials.
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace engine {

struct RoadStripStyle {
    float width = 8;
    bool closed = false;          // a circuit: the last point joins the first
    float sampleSpacing = 2;      // metres between cross-sections along the curve
    int surfaceSubmesh = 0;
    int markingSubmesh = 1;
    float lineWidth = 0.15f;      // edge and centre lines; 0 draws none
    float edgeInset = 0.3f;       // edge lines this far in from the border
    float dashLength = 3;
    float gapLength = 4;
};

// Positions of a Catmull-Rom curve through the points, about sampleSpacing apart.
std::vector<Vector3> sampleCurve(const std::vector<Vector3>& points, bool closed, float sampleSpacing);
void addRoadStrip(MeshBuilder& builder, const std::vector<Vector3>& controlPoints, const RoadStripStyle& style);

}  // namespace engine
