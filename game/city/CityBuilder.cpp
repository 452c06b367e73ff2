/*
 * Plans a city from a style and a seed, then turns the plan into scene objects under one root. The
 * layout and the pickups are worked out first and stay unchanged while the build steps read them
 * and create groups of objects with renderers, colliders, triggers and game components. Surfaces,
 * ramps, bridges and the underpass collide with the very mesh they draw, while blocks collide with
 * plain boxes. The layer is set last by walking the finished tree, so an object added after that
 * walk would not get it.
 */
#include "game/city/CityBuilder.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/CityBlocks.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityPickups.h"
#include "game/city/CityStructures.h"
#include "game/city/CitySurfaces.h"
#include "game/city/CityTraffic.h"
#include "game/environment/ChangeToSnow.h"
#include "game/environment/ObjectOptimization.h"
#include "game/environment/SnowChangeMetryallCityS.h"
#include "game/flow/AddCoinChallenge.h"
#include "game/traffic/TargetSystemTraffic.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
namespace m = city_material;

namespace {
using MaterialRef = engine::Resource<engine::Material>;

constexpr const char* kTownLayer = "Town";

// The town's ground and paint are drawn in squares of this size, so a view draws only those it sees.
constexpr float kSurfaceCell = 64;

// Far away the facade's own painted windows stand in for the window rows, and posts, lamps and
// trunks are under a pixel wide: those sub-meshes are drawn only this near (metres; 0 always).
std::vector<float> blockDetailDistances() {
    // Indexed by BlockPart, one entry for each sub-mesh. A part added to the enum before
    // kBlockParts starts at 0 and is drawn at every distance, as walls, roofs and leaves are.
    std::vector<float> reach(kBlockParts, 0.0f);
    reach[kWindowPart] = 200;
    reach[kTrunkPart] = 250;
    reach[kPostPart] = 150;
    reach[kLampPart] = 150;
    return reach;
}

MaterialRef snowTwin(const char* name) { return MaterialRef(std::string(name) + m::kSnowSuffix); }

// Materials are matched to sub-meshes by position, so the names must come in the order of the
// mesh's parts. The mesh is held by shared pointer, so a caller that keeps its own copy can go on
// to build a collider from it.
void look(SceneObject& o, std::shared_ptr<engine::Mesh> mesh, const std::vector<std::string>& materials, bool shadows) {
    auto& r = o.addComponent<engine::MeshRenderer>();
    for (const auto& name : materials) r.materials.emplace_back(name);
    r.castShadows = shadows;
    r.setMesh(std::move(mesh));
}

// The indices point into the vertex list, so the positions are copied in the same order with none
// dropped or merged.
void collide(SceneObject& o, const engine::Mesh& mesh) {
    std::vector<Vector3> vertices;
    vertices.reserve(mesh.vertices().size());
    for (const auto& v : mesh.vertices()) vertices.push_back(v.position);
    o.addComponent<engine::MeshCollider>().setMesh(std::move(vertices), {mesh.indices().begin(), mesh.indices().end()});
}

engine::BoxCollider& trigger(SceneObject& o, Vector3 size, Vector3 centre) {
    auto& box = o.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = centre;
    return box;
}

// Each surface's renderer carries the snow component that knows its material.
void snowFor(SceneObject& o, const std::string& material) {
    // These three materials share one snow component and all other surfaces get the second kind.
    // Either component receives its whole set of twins, whichever material was passed in.
    if (material == m::kGrass || material == m::kTerrain || material == m::kRoad) {
        auto& snow = o.addComponent<ChangeToSnow>();
        snow.SnowMaterial = snowTwin(m::kGrass);
        snow.SnowTerrain = snowTwin(m::kTerrain);
        snow.SnowRoad = snowTwin(m::kRoad);
        return;
    }
    auto& snow = o.addComponent<SnowChangeMetryallCityS>();
    snow.Snowfloortexture = snowTwin(m::kFloor);
    snow.Snowroadtexture1a = snowTwin(m::kJunction);
    snow.Snowroadtexture1b = snowTwin(m::kRingAndBridge);
    snow.Snowsidewalktexture1 = snowTwin(m::kPavement);
    snow.Snowsidewalktexture1a = snowTwin(m::kSquare);
    snow.Snowunderpasstexture = snowTwin(m::kUnderpass);
}

// The whole town lies on the layer "Town" when the content names one: the traffic cars' trigger
// volumes are kept from meeting it (assets/layers.json).
void onTownLayer(SceneObject& city) {
    const std::optional<int> town = engine::layerFromName(kTownLayer);
    if (!town) return;
    // An explicit stack replaces recursion. The visiting order is free because each object gets
    // the same layer.
    std::vector<SceneObject*> open{&city};
    while (!open.empty()) {
        SceneObject* o = open.back();
        open.pop_back();
        o->setLayer(*town);
        for (SceneObject* child : o->children()) open.push_back(child);
    }
}

class CityObjects {
public:
    CityObjects(engine::Scene& scene, const CityStyle& style, std::uint32_t seed)
        : scene_(scene), layout_(planCity(style, seed)), pickups_(placePickups(layout_, seed)),
          city_(scene.createObject("City")) {}

    SceneObject& build() {
        surfaces();
        blocks();
        structures();
        ramps();
        coins();
        coinZones();
        spawnPoint();
        trafficPoints();
        onTownLayer(city_);
        return city_;
    }

private:
    SceneObject& group(const char* name) { return scene_.createObject(name, &city_); }

    void surfaces() {
        SurfaceMeshes meshes;
        addCitySurfaces(layout_, meshes);
        auto& parent = group("Surfaces");
        for (auto& [material, builder] : meshes) {
            auto& o = scene_.createObject(material, &parent);
            o.setTag("Ground");
            auto mesh = builder.buildInCells(kSurfaceCell);
            look(o, mesh, {material}, false);
            collide(o, *mesh);
            snowFor(o, material);
        }
        engine::MeshBuilder markings;
        addRoadMarkings(layout_, markings);
        look(group("Road Markings"), markings.buildInCells(kSurfaceCell), {m::kMarking}, false);
        if (layout_.river.west < layout_.river.east) water();
    }

    void water() {
        engine::MeshBuilder b;
        // The sheet runs 400 past the town at both ends and 5 past the river band on either side:
        // a band from -110 to 110 gives x from -115 to 115.
        const float z0 = layout_.minZ - 400, z1 = layout_.maxZ + 400;
        const float x0 = layout_.river.west - 5, x1 = layout_.river.east + 5;
        b.quad({x0, kWaterLevel, z0}, {x0, kWaterLevel, z1}, {x1, kWaterLevel, z1}, {x1, kWaterLevel, z0}, Vector3::up());
        look(group("Water"), b.build(), {m::kWater}, false);
    }

    void blocks() {
        auto& parent = group("Blocks");
        int n = 0;
        for (const auto& b : layout_.blocks) {
            // Skipped before n is raised, so block numbers stay consecutive: if the second of
            // three blocks is water, the others are Block 1 and Block 2.
            if (b.kind == BlockKind::Water) continue;
            engine::MeshBuilder mesh;
            const BlockModel model = buildBlock(layout_, b, mesh);
            auto& o = scene_.createObject("Block " + std::to_string(++n), &parent);
            o.transform().setPosition(model.origin);
            look(o, mesh.build(), model.materials, true);
            // look has just added this renderer, so the lookup finds it. The distances go with the
            // sub-meshes by position, as the materials do.
            o.getComponent<engine::MeshRenderer>()->detailDistances = blockDetailDistances();
            for (const auto& solid : model.solids) {
                auto& box = o.addComponent<engine::BoxCollider>();
                box.size = solid.size;
                box.center = solid.centre;
            }
        }
        parent.addComponent<ObjectOptimization>().optimizationDistance = layout_.style->cullDistance;
    }

    // The mesh must already be filled by the call that returned s: the two belong together, since
    // s carries the origin and the materials for that mesh.
    void structure(SceneObject& o, const Structure& s, engine::MeshBuilder& mesh) {
        o.transform().setPosition(s.origin);
        auto built = mesh.build();
        look(o, built, s.materials, true);
        collide(o, *built);
    }

    void structures() {
        int bridges = 0;
        SceneObject* bridgeGroup = nullptr;
        for (const auto& s : layout_.streets) {
            engine::MeshBuilder mesh;
            if (s.kind == StreetKind::Bridge) {
                if (!bridgeGroup) bridgeGroup = &group("Bridges");
                const Structure built = buildBridge(layout_, s, mesh);
                structure(scene_.createObject("Bridge " + std::to_string(++bridges), bridgeGroup), built, mesh);
            } else if (s.kind == StreetKind::Underpass) {
                // The name needs no number because the planner turns at most one street into an
                // underpass.
                const Structure built = buildUnderpass(layout_, s, mesh);
                structure(group("Underpass"), built, mesh);
            }
        }
    }

    void ramps() {
        auto& parent = group("Jump Ramps");
        int n = 0;
        for (const auto& r : pickups_.ramps) {
            auto& ramp = scene_.createObject("Ramp " + std::to_string(++n), &parent);
            ramp.setTag("Ground");
            ramp.transform().setPositionAndRotation(r.position, Quaternion::lookRotation(r.direction));
            engine::MeshPart wedge;
            wedge.primitive = engine::MeshPrimitive::Wedge;
            wedge.size = {kRampWidth, kRampHeight, kRampLength};
            // Raised by half its height, so the underside of the wedge lies at the ramp object's
            // origin.
            wedge.position = {0, kRampHeight * 0.5f, 0};
            auto mesh = engine::meshFromParts({wedge});
            look(ramp, mesh, {m::kRamp}, true);
            collide(ramp, *mesh);
            // Entered as the car leaves the ramp's high edge.
            auto& takeOff = scene_.createObject("Take-off", &ramp);
            takeOff.setTag("ScoreJump");
            // Given in the ramp's own space, so it turns with the ramp. The trigger is 3 high and
            // 1.5 deep around this point: it spans kRampHeight to kRampHeight + 3 and starts
            // exactly at the ramp's end, reaching 1.5 beyond it.
            takeOff.transform().setLocalPosition({0, kRampHeight + 1.5f, kRampLength * 0.5f + 0.75f});
            trigger(takeOff, {kRampWidth, 3, 1.5f}, {});
        }
    }

    void coins() {
        auto& parent = group("Coins");
        engine::MeshPart disc;
        disc.primitive = engine::MeshPrimitive::Cylinder;
        disc.size = {1.1f, 0.14f, 1.1f};
        // The thin side of the disc is its height, so without this quarter turn the coin would lie
        // flat instead of standing on its edge.
        disc.rotation = Quaternion::euler(90, 0, 0);
        disc.segments = 16;
        int n = 0;
        for (const auto& c : pickups_.coins) {
            auto& coin = scene_.createObject("Coin " + std::to_string(++n), &parent);
            coin.setTag("Coin");
            coin.transform().setPositionAndRotation(c.position + Vector3{0, 1.0f, 0}, Quaternion::lookRotation(c.direction));
            auto& sphere = coin.addComponent<engine::SphereCollider>();
            sphere.isTrigger = true;
            // The coin's centre is 1 above its planned position, so the trigger reaches from 0.1
            // to 1.9 above it, well past the edge of the disc, whose radius is 0.55.
            sphere.radius = 0.9f;
            auto& r = coin.addComponent<engine::MeshRenderer>();
            r.parts = {disc};
            r.materials = {MaterialRef(m::kCoin)};
            r.castShadows = false;
        }
    }

    void coinZones() {
        auto& parent = group("Coin Zones");
        const float width = layout_.style->roadWidth;
        engine::MeshPart marker;
        marker.primitive = engine::MeshPrimitive::Cylinder;
        marker.size = {width * 0.9f, 0.04f, width * 0.9f};
        marker.position = {0, kRoadLift + 0.05f, 0};
        marker.segments = 24;
        int n = 0;
        for (const auto& z : pickups_.coinZones) {
            auto& zone = scene_.createObject("Coin Zone " + std::to_string(++n), &parent);
            zone.transform().setPosition(z.position);
            // Centred at half its height, so the box stands on the zone's position and covers 0 to
            // 4 above it.
            trigger(zone, {width, 4, width}, {0, 2, 0});
            zone.addComponent<AddCoinChallenge>();
            auto& r = zone.addComponent<engine::MeshRenderer>();
            r.parts = {marker};
            r.materials = {MaterialRef(m::kCoinZone)};
            r.castShadows = false;
        }
    }

    void spawnPoint() {
        auto& spawn = group("SpawnPoint");
        spawn.transform().setPositionAndRotation(pickups_.spawn.position + Vector3{0, 0.6f, 0},
                                                 Quaternion::lookRotation(pickups_.spawn.direction));
    }

    void trafficPoints() {
        const std::vector<TrafficPoint> points = planTraffic(layout_);
        auto& parent = group("Traffic Points");
        // objects[k] stands for points[k], so the planner's next indices can be used on this list
        // directly. Names count from 1: index 0 is Traffic Point 1.
        std::vector<SceneObject*> objects;
        objects.reserve(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            auto& o = scene_.createObject("Traffic Point " + std::to_string(k + 1), &parent);
            o.setTag("Target");
            o.transform().setPositionAndRotation(points[k].position, Quaternion::lookRotation(points[k].direction));
            trigger(o, {layout_.style->roadWidth * 0.5f, 2.5f, 2}, {0, 1.25f, 0});
            objects.push_back(&o);
        }
        // Linking needs a second pass, because a point's successor may come later in the list and
        // its object must exist first.
        for (std::size_t k = 0; k < points.size(); ++k) {
            auto& t = objects[k]->addComponent<TargetSystemTraffic>();
            if (points[k].next1 >= 0) t.Target1 = objects[points[k].next1];
            if (points[k].next2 >= 0) t.Target2 = objects[points[k].next2];
            // A negative index means no successor. With next1 = 4 and next2 = -1, Target1 is
            // Traffic Point 5, Target2 is not assigned and this flag is false.
            t.IsDubleTarget = points[k].next2 >= 0;
        }
    }

    engine::Scene& scene_;
    // Must stay declared before pickups_: members are initialised in declaration order, and the
    // pickups are placed on the finished layout.
    CityLayout layout_;
    CityPickups pickups_;
    SceneObject& city_;
};
}  // namespace

// The layout keeps a pointer to style, so style must live until build returns. The result refers
// to the root object in the scene, not to the temporary builder.
SceneObject& buildCity(engine::Scene& scene, const CityStyle& style, std::uint32_t seed) {
    return CityObjects(scene, style, seed).build();
}
