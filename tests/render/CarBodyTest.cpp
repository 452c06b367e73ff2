// The car-body primitive: every shipped body is one closed, consistently wound shell with soft
// normals and all its sub-meshes, within its triangle budget, and leaves room for the wheels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <tuple>

#include "engine/content/DocumentBuilder.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace engine::test {

namespace {

using S = CarBodySurface;

// The Body object of a shipped car, with its parts only (its materials are another test's concern).
Json shippedBody(const std::string& car) {
    std::ifstream in(std::string(LANEWAY_TEMPLATES) + "/" + car + ".json");
    const Json document = Json::parse(in);
    for (const Json& child : document["object"]["children"])
        if (child["name"] == "Body")
            return Json{{"name", "Body"}, {"components", {{{"type", "MeshRenderer"}, {"parts", child["components"][0]["parts"]}}}}};
    return Json{{"name", "Body"}, {"components", Json::array()}};
}

// Positions welded to a tenth of a millimetre: separate faces of one solid share their corners.
using Key = std::tuple<long, long, long>;
Key weld(Vector3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

struct Topology {
    int openEdges = 0, misWoundEdges = 0, backFacingNormals = 0, badNormals = 0;
};

// Every edge of a closed, consistently wound surface is used once in each direction.
Topology topologyOf(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& index = mesh.indices();
    std::map<std::pair<Key, Key>, int> directed;
    Topology t;
    for (std::size_t i = 0; i < index.size(); i += 3) {
        const Key k[3] = {weld(v[index[i]].position), weld(v[index[i + 1]].position), weld(v[index[i + 2]].position)};
        if (k[0] == k[1] || k[1] == k[2] || k[0] == k[2]) continue;
        for (int e = 0; e < 3; ++e) ++directed[{k[e], k[(e + 1) % 3]}];
        const Vector3 a = v[index[i]].position, b = v[index[i + 1]].position, c = v[index[i + 2]].position;
        const Vector3 front = cross(c - a, b - a);  // what the renderer treats as the front
        for (int corner = 0; corner < 3; ++corner) {
            const Vector3 n = v[index[i + corner]].normal;
            if (std::fabs(n.length() - 1) > 1e-3f) ++t.badNormals;
            if (front.length() > 1e-7f && dot(n, front) <= 0) ++t.backFacingNormals;
        }
    }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (back == directed.end()) ++t.openEdges;
        else if (count != 1 || back->second != 1) ++t.misWoundEdges;
    }
    return t;
}

}  // namespace

struct BodyCase {
    const char* car;
    bool wing;
    friend void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.car; }
};

class ShippedCarBody : public testing::TestWithParam<BodyCase> {};

TEST_P(ShippedCarBody, IsAClosedShellWithEverySurfaceWithinItsBudget) {
    Engine engine;
    Scene& scene = engine.createEmptyScene("Showroom");
    scene.setDormant();
    DocumentBuilder builder(scene, "body.json");
    SceneObject& body = builder.buildObject(shippedBody(GetParam().car));
    auto* renderer = body.getComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_FALSE(renderer->parts.empty());
    const MeshPart& part = renderer->parts[0];
    ASSERT_EQ(part.primitive, MeshPrimitive::CarBody);
    const auto mesh = renderer->drawnMesh();
    ASSERT_TRUE(mesh && !mesh->empty());

    const int triangles = static_cast<int>(mesh->indices().size() / 3);
    RecordProperty("triangles", triangles);
    EXPECT_LE(triangles, kCarBodyTriangleBudget);

    const Topology t = topologyOf(*mesh);
    EXPECT_EQ(t.openEdges, 0);
    EXPECT_EQ(t.misWoundEdges, 0);
    EXPECT_EQ(t.badNormals, 0);
    EXPECT_EQ(t.backFacingNormals, 0);

    ASSERT_EQ(mesh->submeshCount(), kCarBodySurfaces);
    for (S surface : {S::Paint, S::Glass, S::Trim, S::Headlight, S::Grille, S::Mirror, S::Chrome, S::BrakeLight, S::TailLight})
        EXPECT_GT(mesh->submeshes()[static_cast<int>(surface)].indexCount, 0u) << "surface " << static_cast<int>(surface);
    EXPECT_EQ(mesh->submeshes()[static_cast<int>(S::Accent)].indexCount > 0, GetParam().wing);

    // The body keeps to the car's length (bumpers and pipes stand a few centimetres proud) and its
    // paint and glass to its height (roof bars may sit on top).
    EXPECT_NEAR(mesh->bounds().size().z, part.size.z, 0.15f);
    float top = -1e9f;
    for (S surface : {S::Paint, S::Glass}) {
        const SubMesh& sub = mesh->submeshes()[static_cast<int>(surface)];
        for (std::uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; ++i)
            top = std::max(top, mesh->vertices()[mesh->indices()[i]].position.y);
    }
    EXPECT_NEAR(top, part.position.y + part.size.y * 0.5f, 0.01f);

    // Nothing of the body reaches into a wheel at rest.
    const CarBodyShape& shape = part.body;
    const float axleY = part.position.y - part.size.y * 0.5f + shape.wheelHeight;
    for (float axleZ : {shape.axleOffset + shape.wheelbase * 0.5f, shape.axleOffset - shape.wheelbase * 0.5f})
        for (const MeshVertex& v : mesh->vertices()) {
            const float dy = v.position.y - axleY, dz = v.position.z - axleZ;
            EXPECT_GT(dy * dy + dz * dz, shape.wheelRadius * shape.wheelRadius) << "at " << v.position.y << ", " << v.position.z;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryBody, ShippedCarBody,
                         testing::Values(BodyCase{"vehicles/Sparrow", false}, BodyCase{"vehicles/Kestrel", false},
                                         BodyCase{"vehicles/Marlin", false}, BodyCase{"vehicles/Vandal", false},
                                         BodyCase{"vehicles/Tempest", false}, BodyCase{"vehicles/Nomad", false},
                                         BodyCase{"vehicles/Falcon R", true}, BodyCase{"vehicles/Zephyr", false},
                                         BodyCase{"vehicles/Phantom", false}, BodyCase{"vehicles/Vortex", true},
                                         BodyCase{"traffic/City Hatchback", false}, BodyCase{"traffic/City Saloon", false},
                                         BodyCase{"traffic/City Van", false}, BodyCase{"traffic/City Pickup", false},
                                         BodyCase{"traffic/City Bus", false}),
                         [](const auto& info) {
                             std::string name = info.param.car;
                             std::erase_if(name, [](char c) { return c == ' ' || c == '/'; });
                             return name;
                         });

// A body given only its size takes a plain saloon's curves.
TEST(CarBodyTest, ABodyWithoutCurvesIsAPlainSaloon) {
    MeshPart part;
    part.primitive = MeshPrimitive::CarBody;
    part.size = {1.8f, 1.3f, 4.5f};
    const auto mesh = meshFromParts({part});
    ASSERT_EQ(mesh->submeshCount(), kCarBodySurfaces);
    const Topology t = topologyOf(*mesh);
    EXPECT_EQ(t.openEdges + t.misWoundEdges + t.backFacingNormals, 0);
    EXPECT_GT(mesh->submeshes()[static_cast<int>(S::Glass)].indexCount, 0u);
}

}  // namespace engine::test
