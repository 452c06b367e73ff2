#pragma once
// A car's whole body as one primitive: a smooth closed shell lofted along the length from a few
// authored curves, with its glass, lights, bumpers, grille, mirrors, exhaust and the optional extras
// (spoiler, bonnet scoop, roof bars, pickup bed). It fills the part's box like every primitive (Y up,
// +Z the front), so the car's length, width and height are the part's size.
//   {"primitive": "CarBody", "size": [1.8, 1.2, 4.4], "body": {"top": [[0, 0.45], [0.3, 0.6], ...], ...}}
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

// The sub-meshes a body writes, counted from its part's sub-mesh.
enum class CarBodySurface { Paint, Glass, Trim, Headlight, Grille, Mirror, Chrome, Accent, BrakeLight, TailLight };
constexpr int kCarBodySurfaces = 10;

struct CarBodyShape {
    // Curves along the length as (u, value) points, u from 0 at the front bumper to 1 at the tail.
    // Heights are shares of the box height from its bottom, the width a share of the half width.
    std::vector<Vector2> top;     // side profile: bonnet, windscreen, roof, rear window, boot
    std::vector<Vector2> bottom;  // underside (the wheel arches are cut out of it)
    std::vector<Vector2> belt;    // the waist line where the glass house starts
    std::vector<Vector2> width;   // plan view
    float roofWidth = 0.78f;      // the top of the glass house over the belt width
    float lowerRoundness = 5;     // cross-section exponents: 2 an ellipse, higher squarer
    float upperRoundness = 3;
    float noseRound = 0.3f;       // metres of rounding at the front and the tail
    float tailRound = 0.22f;
    // Where the glass lies along the length (u).
    float windscreenStart = 0.3f, roofStart = 0.45f, roofEnd = 0.72f, rearWindowEnd = 0.86f;
    float sideWindowStart = 0.31f, sideWindowEnd = 0.8f;
    float pillar = -1;            // the middle pillar's u, negative for none
    bool openTop = false;         // no roof: the cabin behind the windscreen is open
    // The wheels, in metres: axle spacing, the axles' middle ahead of the box centre, the wheel centre
    // above the box bottom.
    float wheelbase = 2.6f, axleOffset = 0, wheelRadius = 0.33f, wheelHeight = 0.3f, archGap = 0.05f;
    float lightHeight = 0.72f;    // head and tail lights between the underside (0) and the belt (1)
    float lightWidth = 0.22f;     // each light's width as a share of the car's width
    int spoiler = 0;              // 0 none, 1 a boot lip, 2 a wing on stands, 3 a tall wing
    bool scoop = false, roofBars = false, bed = false;
    int exhausts = 1;             // 1 or 2 pipes
    int stations = 32;            // steps along the length before the arches and glass edges add theirs
};

// The triangles each body stays within (shell and details, wheels not included).
constexpr int kCarBodyTriangleBudget = 6000;

void addCarBody(MeshBuilder& builder, Vector3 size, const CarBodyShape& shape, int firstSubmesh);

}  // namespace engine
