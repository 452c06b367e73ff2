#pragma once
// One authored piece of a look: a primitive with its size, pose and sub-mesh. A renderer's parts are
// merged into one mesh, so a whole car body is one object with a material per sub-mesh:
//   "parts": [{"primitive": "BevelledBox", "size": [1.8, 0.5, 4.2], "bevel": 0.12, "submesh": 0},
//             {"primitive": "Box", "size": [0.3, 0.1, 0.05], "position": [0.6, 0.7, -2.1], "submesh": 8}]
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/CarBody.h"
#include "engine/render/Mesh.h"

namespace engine {

struct ReadContext;

enum class MeshPrimitive { Box, BevelledBox, Cylinder, Sphere, Plane, Wedge, CarBody };

struct MeshPart {
    MeshPrimitive primitive = MeshPrimitive::Box;
    Vector3 size{1, 1, 1};     // the box the primitive fills
    Vector3 position;          // of the part's centre in the object
    Quaternion rotation;       // authored as Euler degrees
    int submesh = 0;           // which of the renderer's materials it uses, 0 to kMaxSubmesh
    float bevel = 0.1f;        // BevelledBox: edge radius, 0 or more
    int segments = 12;         // Cylinder, Sphere: steps around; BevelledBox: steps per bevel; 1 to kMaxSegments
    float taper = 1;           // Cylinder: top size relative to the bottom (0 makes a cone), 0 or more
    bool smooth = false;       // soft normals instead of flat facets
    CarBodyShape body;         // CarBody: its curves; it writes kCarBodySurfaces sub-meshes from submesh on
};

// The ranges a loaded part must keep to (the size must be 0 or more on every axis).
constexpr int kMaxSubmesh = 63;
constexpr int kMaxSegments = 256;
// Fails the load, naming the part, when a value is out of its range.
void checkMeshPart(const MeshPart& part, const ReadContext& context, const std::string& where);

// The mesh of a list of parts. Equal lists share one mesh (a hundred traffic cars upload one body).
std::shared_ptr<Mesh> meshFromParts(const std::vector<MeshPart>& parts);

}  // namespace engine
