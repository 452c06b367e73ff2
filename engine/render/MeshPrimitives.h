#pragma once
// The procedural shapes every look is built from. Each fills the box of the given size centred on
// the origin (Y up, Z forward), so parts are placed and sized the same way whatever their kind.
#include "engine/render/MeshBuilder.h"

namespace engine {

void addBox(MeshBuilder& builder, Vector3 size);
// A box with its edges rounded by radius in steps segments (1: a plain chamfer).
void addBevelledBox(MeshBuilder& builder, Vector3 size, float radius, int segments, bool smooth);
// Upright along Y; the top is scaled by taper (1: a cylinder, 0: a cone).
void addCylinder(MeshBuilder& builder, Vector3 size, int segments, float taper, bool smooth);
void addSphere(MeshBuilder& builder, Vector3 size, int segments, bool smooth);
// A single upward quad of size.x by size.z.
void addPlane(MeshBuilder& builder, Vector3 size);
// A ramp: flat at the front (-Z) edge, size.y high at the back (+Z).
void addWedge(MeshBuilder& builder, Vector3 size);

}  // namespace engine
