// The "raceTrack" content generator: a closed circuit from a few control points, with its road,
// kerbs, barriers, ground, scenery, grid slots and the waypoints under "Scene Manager".
//
//   {"name": "raceTrack", "arguments": {
//      "controlPoints": [[0, 0, 0], [0, 0, 200], ...],   // the start line is at the first point
//      "roadWidth": 12, "waypointSpacing": 30,
//      "ramps": [{"atPoint": 7, "length": 12, "height": 1.4}],   // jumps ending at a control point
//      "scenery": {"trees": 300, "buildings": 0, "rocks": 0, "grandstands": 3, "hills": 10, "seed": 1},
//      "groundMaterial": "Race Grass", "runOffMaterial": "Race Sand",
//      "sceneryMaterials": ["Race Tree Trunk", ...]}}       // one per scenery part, in its order
// Ranges (anything outside is a content error): 4 to 64 control points, coordinates within +-1500 m,
// neighbouring points (the last and the first too) 1 to 500 m apart; roadWidth 6-30 m, waypointSpacing
// 5-100 m; at most 10 ramps, length 2-60 m, height 0.1-5 m; trees and rocks 0-2000, buildings 0-500,
// grandstands 0-10, hills 0-50; the seed a whole number from 0 to 4294967295.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/content/DocumentBuilder.h"
#include "engine/content/Generators.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/GroundPlaneCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RoadStrip.h"
#include "game/race/TrackMeshes.h"
#include "game/race/TrackScenery.h"

using engine::Json;
using engine::SceneObject;
using engine::Vector3;

namespace {
constexpr int kGridSlots = 8;
constexpr float kWaypointTriggerWidth = 16;  // the width of the "Waypoint" template's trigger
// The difficulty multiplies a computer car's top speed several times over, so the slow-down before
// a bend is strong and starts early enough to brake from full speed.
constexpr float kSlowDownWindow = 100;
constexpr float kFullSlowDownTurn = 100;
constexpr float kSlowestShare = 0.3f;
// Past a jump the gates stand this many times their height over this stretch of road.
constexpr float kFlightLength = 120;
constexpr float kFlightGateHeight = 5;
// Before a jump the computer drivers slow to a share of their top speed that lands them on the road.
constexpr float kRunUpLength = 100;
constexpr float kTakeOffShare = 0.1f;
// The ground lies a little below the track, so that depth buffers of any precision keep them apart;
// short embankments bridge the step.
constexpr float kGroundHeight = -0.3f;

struct TrackArguments {
    std::vector<Vector3> controlPoints;
    TrackShape shape;
    float waypointSpacing = 30;
    Json ramps = Json::array();
    SceneryCounts scenery;
    std::string groundMaterial = "Race Grass";
    std::string runOffMaterial = "Race Sand";
    std::vector<std::string> sceneryMaterials = {"Race Tree Trunk", "Race Tree Leaves", "Race Building",
                                                 "Race Window",     "Race Rock",        "Race Grandstand",
                                                 "Race Grandstand Roof", "Race Hill"};
};

// The documented ranges of the arguments: the ground is 4 km square, and larger counts or sizes only
// cost memory and time.
struct Range {
    double low, high;
};
constexpr Range kCoordinate{-1500, 1500};
constexpr Range kPointGap{1, 500};  // between neighbouring control points, the last and first included
constexpr std::size_t kMaxControlPoints = 64;
constexpr Range kRoadWidth{6, 30};
constexpr Range kWaypointSpacing{5, 100};
constexpr Range kTrees{0, 2000}, kBuildings{0, 500}, kRocks{0, 2000}, kGrandstands{0, 10}, kHills{0, 50};
constexpr Range kSeed{0, 4294967295.0};
constexpr std::size_t kMaxRamps = 10;
constexpr Range kRampLength{2, 60}, kRampHeight{0.1, 5};

std::string rangeText(Range r) {
    const auto shown = [](double v) {
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    };
    return shown(r.low) + " to " + shown(r.high);
}

double checkedNumber(const engine::GeneratorContext& c, const Json& value, const std::string& what, Range range) {
    if (!value.is_number() || !(value.get<double>() >= range.low && value.get<double>() <= range.high))
        c.fail(what + " must be a number from " + rangeText(range) + ", not " + value.dump());
    return value.get<double>();
}

float number(const engine::GeneratorContext& c, const Json& j, const char* key, float fallback, Range range) {
    if (!j.contains(key)) return fallback;
    return static_cast<float>(checkedNumber(c, j[key], std::string("\"") + key + "\"", range));
}

// A whole number within range.
double count(const engine::GeneratorContext& c, const Json& j, const char* key, double fallback, Range range) {
    if (!j.contains(key)) return fallback;
    const double value = checkedNumber(c, j[key], std::string("\"") + key + "\"", range);
    if (value != std::floor(value)) c.fail(std::string("\"") + key + "\" must be a whole number");
    return value;
}

std::string text(const engine::GeneratorContext& c, const Json& j, const char* key, const std::string& fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_string()) c.fail(std::string("\"") + key + "\" must be a material name");
    return j[key].get<std::string>();
}

std::vector<std::string> materialNames(const engine::GeneratorContext& c, const Json& j) {
    if (!j.is_array() || j.size() != kSceneryParts)
        c.fail("\"sceneryMaterials\" must list " + std::to_string(kSceneryParts) + " material names");
    std::vector<std::string> names;
    for (const auto& name : j) {
        if (!name.is_string()) c.fail("\"sceneryMaterials\" must list material names");
        names.push_back(name.get<std::string>());
    }
    return names;
}

std::vector<Vector3> points(const engine::GeneratorContext& c, const Json& j) {
    if (!j.is_array() || j.size() < 4 || j.size() > kMaxControlPoints)
        c.fail("\"controlPoints\" must list 4 to " + std::to_string(kMaxControlPoints) + " [x, y, z] points");
    std::vector<Vector3> out;
    for (const auto& p : j) {
        if (!p.is_array() || p.size() != 3) c.fail("every control point must be [x, y, z]");
        Vector3 point;
        for (std::size_t axis = 0; axis < 3; ++axis)
            point[static_cast<int>(axis)] = static_cast<float>(checkedNumber(c, p[axis], "a control point's coordinate", kCoordinate));
        out.push_back(point);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double gap = engine::distance(out[i], out[(i + 1) % out.size()]);
        if (gap < kPointGap.low || gap > kPointGap.high)
            c.fail("control points " + std::to_string(i) + " and " + std::to_string((i + 1) % out.size()) +
                   " must be " + rangeText(kPointGap) + " m apart, not " + std::to_string(gap));
    }
    return out;
}

SceneryCounts sceneryCounts(const engine::GeneratorContext& c, const Json& scenery) {
    SceneryCounts counts;
    counts.trees = static_cast<int>(count(c, scenery, "trees", 0, kTrees));
    counts.buildings = static_cast<int>(count(c, scenery, "buildings", 0, kBuildings));
    counts.rocks = static_cast<int>(count(c, scenery, "rocks", 0, kRocks));
    counts.grandstands = static_cast<int>(count(c, scenery, "grandstands", 0, kGrandstands));
    counts.hills = static_cast<int>(count(c, scenery, "hills", 0, kHills));
    counts.seed = static_cast<std::uint32_t>(count(c, scenery, "seed", 1, kSeed));
    return counts;
}

TrackArguments readArguments(const engine::GeneratorContext& c) {
    const Json& a = c.arguments;
    if (!a.is_object()) c.fail("the arguments must be a JSON object");
    TrackArguments t;
    t.controlPoints = points(c, a.value("controlPoints", Json()));
    t.shape.roadWidth = number(c, a, "roadWidth", t.shape.roadWidth, kRoadWidth);
    t.waypointSpacing = number(c, a, "waypointSpacing", t.waypointSpacing, kWaypointSpacing);
    t.ramps = a.value("ramps", Json::array());
    const Json scenery = a.value("scenery", Json::object());
    if (!t.ramps.is_array() || !scenery.is_object()) c.fail("\"ramps\" must be a list and \"scenery\" an object");
    if (t.ramps.size() > kMaxRamps) c.fail("\"ramps\" may list at most " + std::to_string(kMaxRamps) + " jumps");
    t.scenery = sceneryCounts(c, scenery);
    t.groundMaterial = text(c, a, "groundMaterial", t.groundMaterial);
    t.runOffMaterial = text(c, a, "runOffMaterial", t.runOffMaterial);
    if (a.contains("sceneryMaterials")) t.sceneryMaterials = materialNames(c, a["sceneryMaterials"]);
    return t;
}

engine::MeshRenderer& look(SceneObject& o, std::shared_ptr<engine::Mesh> mesh, const std::vector<std::string>& materials,
                           bool castShadows = true) {
    auto& r = o.addComponent<engine::MeshRenderer>();
    for (const auto& m : materials) r.materials.emplace_back(m);
    r.castShadows = castShadows;
    r.setMesh(std::move(mesh));
    return r;
}

void collide(SceneObject& o, const engine::Mesh& mesh) {
    ColliderMesh shape = colliderMesh(mesh);
    o.addComponent<engine::MeshCollider>().setMesh(std::move(shape.vertices), std::move(shape.triangles));
}

// Grid slots two abreast behind the start line, facing along the track.
void gridSlots(engine::Scene& scene, SceneObject& track, const TrackPath& path, const TrackShape& shape,
               std::vector<float>& distances, std::vector<float>& offsets) {
    auto& grid = scene.createObject("Grid", &track);
    for (int k = 0; k < kGridSlots; ++k) {
        distances.push_back(-10.0f - 7.0f * k);
        offsets.push_back((k % 2 == 0 ? -1.0f : 1.0f) * shape.roadWidth * 0.22f);
        const TrackSection s = path.at(distances.back());
        auto& slot = scene.createObject("Grid Slot " + std::to_string(k + 1), &grid);
        slot.transform().setPositionAndRotation(s.centre + s.side * offsets.back() + Vector3{0, 0.6f, 0},
                                                path.facing(distances.back()));
    }
}

// What the road looks like: asphalt, run-off bands, kerbs, the start line and the grid boxes.
std::shared_ptr<engine::Mesh> roadSurface(const TrackArguments& a, const TrackPath& path,
                                          const std::vector<float>& slotDistances, const std::vector<float>& slotOffsets) {
    const TrackShape& shape = a.shape;
    engine::MeshBuilder surface;
    engine::RoadStripStyle style;
    style.width = shape.roadWidth;
    style.closed = true;
    style.sampleSpacing = 2;
    addRoadStrip(surface, a.controlPoints, style);
    surface.setSubmesh(2);
    addTrackBand(surface, path, shape.kerbOuter() - 0.05f, shape.barrierOffset(), -0.01f);
    addTrackBand(surface, path, -shape.barrierOffset(), -shape.kerbOuter() + 0.05f, -0.01f);
    addKerbs(surface, path, shape, 3, 4, 2.5f, 12);
    surface.setSubmesh(5);
    addStartLine(surface, path, shape);
    surface.setSubmesh(6);
    addGridBoxes(surface, path, slotDistances, slotOffsets);
    return surface.build();
}

// A race that nothing draws leaves the road's looks unbuilt; what the cars drive on is built alike.
void road(engine::Scene& scene, SceneObject& track, const TrackArguments& a, const TrackPath& path) {
    const TrackShape& shape = a.shape;
    std::vector<float> slotDistances, slotOffsets;
    gridSlots(scene, track, path, shape, slotDistances, slotOffsets);

    auto& object = scene.createObject("Road Surface", &track);
    object.setTag("Ground");
    if (!scene.engine().nothingDraws())
        look(object, roadSurface(a, path, slotDistances, slotOffsets),
             {"Race Asphalt", "Race Road Marking", a.runOffMaterial, "Race Kerb Red", "Race Kerb White", "Race Start Line",
              "Race Grid Slot"},
             false);
    engine::MeshBuilder drivable;
    addTrackBand(drivable, path, -shape.barrierOffset(), shape.barrierOffset(), 0);
    collide(object, *drivable.build());
}

void barriers(engine::Scene& scene, SceneObject& track, const TrackArguments& a, const TrackPath& path) {
    engine::MeshBuilder walls;
    addBarriers(walls, path, a.shape, 0, 1);
    auto mesh = walls.build();
    auto& object = scene.createObject("Barriers", &track);
    look(object, mesh, {"Race Barrier", "Race Barrier Stripe"});
    collide(object, *mesh);

    engine::MeshBuilder slopes;
    addEmbankments(slopes, path, a.shape, kGroundHeight);
    if (!slopes.empty()) look(scene.createObject("Embankments", &track), slopes.build(), {a.groundMaterial});
}

// Builds the jumps; gives back the distance along the track of each take-off edge.
std::vector<float> ramps(const engine::GeneratorContext& c, SceneObject& track, const TrackArguments& a, const TrackPath& path) {
    int index = 0;
    std::vector<float> takeOffs;
    for (const auto& r : a.ramps) {
        if (!r.is_object() || !r.contains("atPoint")) c.fail("every ramp needs an \"atPoint\"");
        const int at = static_cast<int>(count(c, r, "atPoint", 0, {0, static_cast<double>(a.controlPoints.size() - 1)}));
        const float length = number(c, r, "length", 12, kRampLength), height = number(c, r, "height", 1.4f, kRampHeight);
        takeOffs.push_back(path.distanceOf(a.controlPoints[at]));
        const float middle = takeOffs.back() - length * 0.5f;
        engine::MeshPart wedge;
        wedge.primitive = engine::MeshPrimitive::Wedge;
        wedge.size = {a.shape.roadWidth, height, length};
        wedge.position = {0, height * 0.5f, 0};
        auto& object = c.scene.createObject("Ramp " + std::to_string(++index), &track);
        object.setTag("Ground");
        object.transform().setPositionAndRotation(path.at(middle).centre, path.facing(middle));
        auto mesh = engine::meshFromParts({wedge});
        look(object, mesh, {"Race Ramp"});
        collide(object, *mesh);
    }
    return takeOffs;
}

// Whether distance d lies within `after` metres past, or `before` metres ahead of, a take-off.
bool nearTakeOff(float d, const std::vector<float>& takeOffs, float length, float before, float after) {
    return std::any_of(takeOffs.begin(), takeOffs.end(), [&](float t) {
        return std::fmod(d - t + length, length) < after || std::fmod(t - d + length, length) < before;
    });
}

void ground(engine::Scene& scene, const TrackArguments& a) {
    auto& object = scene.createObject("Ground");
    object.setTag("Ground");
    object.transform().setPosition({0, kGroundHeight, 0});
    object.addComponent<engine::GroundPlaneCollider>();
    engine::MeshPart plane;
    plane.primitive = engine::MeshPrimitive::Plane;
    plane.size = {4000, 0, 4000};
    look(object, engine::meshFromParts({plane}), {a.groundMaterial}, false);
}

// Waypoint k lies k spacings along the track; the last one is the start and finish line. Waypoints
// before a bend slow the computer drivers by how sharply it turns, and those before a jump slow them
// to a take-off speed.
void waypoints(const engine::GeneratorContext& c, const TrackArguments& a, const TrackPath& path,
               const std::vector<float>& takeOffs) {
    SceneObject* manager = c.scene.findByPath("Scene Manager");
    if (!manager) c.fail("the scene needs a \"Scene Manager\" object for the waypoints");
    const int count = std::max(2, static_cast<int>(std::round(path.length() / a.waypointSpacing)));
    const float spacing = path.length() / count;
    const float across = 2 * a.shape.barrierOffset() / kWaypointTriggerWidth;
    for (int k = 1; k <= count; ++k) {
        const float d = k * spacing;
        const TrackSection s = path.at(d);
        const float turn = path.turnAhead(d, kSlowDownWindow);
        const float bendShare = std::clamp(1.0f - turn / kFullSlowDownTurn, kSlowestShare, 1.0f);
        const float share = nearTakeOff(d, takeOffs, path.length(), kRunUpLength, 0) ? kTakeOffShare : bendShare;
        const engine::Quaternion rotation = path.facing(d);
        Json object = {{"name", "Waypoint " + std::to_string(k)},
                       {"template", "Waypoint"},
                       {"position", {s.centre.x, s.centre.y, s.centre.z}},
                       {"scale", {across, nearTakeOff(d, takeOffs, path.length(), 0, kFlightLength) ? kFlightGateHeight : 1.0f, 1}}};
        SceneObject& w = c.builder.buildObject(object, manager);
        w.transform().setLocalRotation(rotation);
        c.builder.readComponentFields(*w.getComponentByTypeName("Vel_Waypoint"),
                                      {{"AISpeedFactor", share}},
                                      w.path());
    }
}
}  // namespace

LANEWAY_GENERATOR(raceTrack) {
    const TrackArguments a = readArguments(context);
    const TrackPath path(a.controlPoints, 2);
    auto& track = context.scene.createObject("Track");
    road(context.scene, track, a, path);
    barriers(context.scene, track, a, path);
    const std::vector<float> takeOffs = ramps(context, track, a, path);
    ground(context.scene, a);
    // The scenery is only seen: a race that nothing draws leaves its mesh unbuilt.
    auto& sceneryObject = context.scene.createObject("Scenery", &track);
    if (!context.scene.engine().nothingDraws()) {
        engine::MeshBuilder scenery;
        addScenery(scenery, path, a.shape, a.scenery);
        look(sceneryObject, scenery.build(), a.sceneryMaterials);
    }
    waypoints(context, a, path, takeOffs);
}
