// Procedural meshes: every primitive fills its box, faces point outwards, parts merge by sub-mesh.
#include <gtest/gtest.h>

#include "engine/content/DocumentBuilder.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshPart.h"
#include "engine/render/RoadStrip.h"

namespace engine::test {

namespace {

// Builds meshes from part lists and from road curves and checks their geometry directly: extents,
// winding, normals and index counts. A small helper makes a part from a primitive, a size and a
// smoothing flag and leaves the other fields at their defaults; both the per-shape cases and the
// merging tests start from it. The refusal test takes another path, feeding JSON through the
// document builder, so it covers what happens before a mesh exists. The road tests need no parts
// and work from control points alone.
MeshPart part(MeshPrimitive primitive, Vector3 size, bool smooth = false) {
    MeshPart p;
    p.primitive = primitive;
    p.size = size;
    p.smooth = smooth;
    return p;
}

}  // namespace

// GoogleTest finds the friend PrintTo by argument-dependent lookup, so a failure names the shape
// instead of dumping the struct's bytes.
struct PrimitiveCase {
    const char* name;
    MeshPart part;
    friend void PrintTo(const PrimitiveCase& c, std::ostream* out) { *out << c.name; }
};

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, FillsItsBoxWithOutwardFacingFrontFaces) {
    const MeshPart& p = GetParam().part;
    auto mesh = meshFromParts({p});
    ASSERT_FALSE(mesh->empty());
    const Vector3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, p.size.x, 1e-3f);
    EXPECT_NEAR(size.z, p.size.z, 1e-3f);
    // A plane is flat, so the y of 1 in its case cannot show up as height.
    if (p.primitive != MeshPrimitive::Plane) {
        EXPECT_NEAR(size.y, p.size.y, 1e-3f);
    }
    const auto& v = mesh->vertices();
    Vector3 inside;  // the mean of the vertices lies within every convex shape
    // Dividing each position before adding gives the mean directly; the sum relies on a Vector3
    // starting at zero.
    for (const MeshVertex& vertex : v) inside += vertex.position / static_cast<float>(v.size());
    const auto& index = mesh->indices();
    for (std::size_t i = 0; i < index.size(); i += 3) {
        const Vector3 a = v[index[i]].position, b = v[index[i + 1]].position, c = v[index[i + 2]].position;
        // The operands are in the reverse of the usual order, which flips the sign: a = (0,0,0), b
        // = (1,0,0), c = (0,0,1) gives (0,1,0), facing up.
        const Vector3 front = cross(c - a, b - a);  // what the renderer treats as the front
        // Taken relative to the inner point, this points from the middle of the shape towards the
        // triangle, so an outward front has a positive dot product with it.
        const Vector3 centroid = (a + b + c) / 3.0f - inside;
        const Vector3 normal = v[index[i]].normal;
        EXPECT_NEAR(normal.length(), 1.0f, 1e-3f);
        // A plane's mean vertex lies in the plane itself, so the outward test would give zero;
        // facing up is checked instead.
        if (p.primitive == MeshPrimitive::Plane) {
            EXPECT_GT(front.y, 0);
        } else {
            EXPECT_GT(dot(front, centroid), 0) << "triangle " << i / 3 << " faces inwards";
            // Only the sign is compared, since a smooth shape's vertex normal need not equal its
            // face's.
            EXPECT_GT(dot(normal, front), 0) << "triangle " << i / 3 << " has its normal on the back";
        }
    }
}

// The last argument turns each name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    testing::Values(PrimitiveCase{"Box", part(MeshPrimitive::Box, {2, 1, 3})},
                    PrimitiveCase{"BevelledBox", part(MeshPrimitive::BevelledBox, {2, 1, 3})},
                    PrimitiveCase{"SmoothBevelledBox", part(MeshPrimitive::BevelledBox, {2, 1, 3}, true)},
                    PrimitiveCase{"Cylinder", part(MeshPrimitive::Cylinder, {1, 2, 1})},
                    PrimitiveCase{"SmoothCylinder", part(MeshPrimitive::Cylinder, {1, 2, 1}, true)},
                    PrimitiveCase{"Sphere", part(MeshPrimitive::Sphere, {2, 2, 2})},
                    PrimitiveCase{"SmoothEllipsoid", part(MeshPrimitive::Sphere, {2, 1, 3}, true)},
                    PrimitiveCase{"Plane", part(MeshPrimitive::Plane, {4, 1, 6})},
                    PrimitiveCase{"Wedge", part(MeshPrimitive::Wedge, {2, 1, 4})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshPartsTest, PartsMergeIntoOneMeshWithASubMeshPerIndex) {
    MeshPart body = part(MeshPrimitive::Box, {2, 1, 4});
    MeshPart light = part(MeshPrimitive::Box, {0.3f, 0.1f, 0.1f});
    light.position = {0.6f, 0.5f, -2};
    light.submesh = 8;
    auto mesh = meshFromParts({body, light});
    // The highest index used, 8, sets the count, so 1 to 7 exist but stay empty. A box is 6 faces
    // of 2 triangles, 36 indices.
    ASSERT_EQ(mesh->submeshCount(), 9);
    EXPECT_EQ(mesh->submeshes()[0].indexCount, 36u);
    EXPECT_EQ(mesh->submeshes()[8].indexCount, 36u);
    for (int empty = 1; empty < 8; ++empty) EXPECT_EQ(mesh->submeshes()[empty].indexCount, 0u);
    // The light's centre at -2 less half its depth of 0.1 gives -2.05, just past the body's end at
    // -2.
    EXPECT_NEAR(mesh->bounds().min().z, -2.05f, 1e-4f);
}

TEST(MeshPartsTest, EqualPartListsShareOneMesh) {
    const std::vector<MeshPart> wheel = {part(MeshPrimitive::Cylinder, {0.7f, 0.25f, 0.7f})};
    auto first = meshFromParts(wheel);
    // This compares the returned pointers, so a second mesh with equal geometry would fail.
    // Holding the first keeps it alive meanwhile.
    EXPECT_EQ(meshFromParts(wheel), first);
    EXPECT_NE(meshFromParts({part(MeshPrimitive::Cylinder, {0.7f, 0.3f, 0.7f})}), first);
}

// Parts that would build no mesh, or one of two billion segments, fail at load with their place.
TEST(MeshPartsTest, ValuesOutOfRangeAreRefusedAtLoad) {
    // Each pair is one part's JSON and the path that the error message must contain.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"primitive": "Cylinder", "segments": 2000000000})", "parts[0].segments"},
        {R"({"primitive": "Cylinder", "segments": 0})", "parts[0].segments"},
        {R"({"primitive": "Sphere", "segments": -4})", "parts[0].segments"},
        {R"({"primitive": "Box", "submesh": 99})", "parts[0].submesh"},
        {R"({"primitive": "Box", "submesh": -1})", "parts[0].submesh"},
        {R"({"primitive": "Box", "size": [1, -2, 1]})", "parts[0].size"},
        {R"({"primitive": "BevelledBox", "bevel": -0.1})", "parts[0].bevel"},
        {R"({"primitive": "CarBody", "submesh": 60})", "parts[0].submesh"},
        {R"({"primitive": "CarBody", "body": {"upperRoundness": 0}})", "parts[0].body"},
        {R"({"primitive": "CarBody", "body": {"top": [[0.5, 1], [0.2, 1]]}})", "parts[0].body.top"},
        {R"({"primitive": "CarBody", "body": {"stations": 100000}})", "parts[0].body.stations"},
    };
    for (const auto& [part, mentions] : cases) {
        Engine engine;
        Scene& scene = engine.createEmptyScene("Parts");
        scene.setDormant();
        DocumentBuilder builder(scene, "looks.json");
        // The part is spliced in as the sole array element, hence index 0 in every path. Parsing
        // stays outside the try, so malformed JSON is not mistaken for a refusal.
        const Json object = Json::parse(R"({"name": "Body", "components": [{"type": "MeshRenderer", "parts": [)" +
                                        std::string(part) + "]}]}");
        try {
            builder.buildObject(object);
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << part;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
        }
    }
}

TEST(RoadStripTest, SurfaceAndMarkingsFollowTheCurveAtTheirWidth) {
    MeshBuilder builder;
    RoadStripStyle style;
    style.width = 8;
    addRoadStrip(builder, {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}}, style);
    auto mesh = builder.build();
    ASSERT_EQ(mesh->submeshCount(), 2);
    // Sub-mesh 1 must not be empty, or the extents below could pass on the surface alone.
    EXPECT_GT(mesh->submeshes()[1].indexCount, 0u);
    EXPECT_NEAR(mesh->bounds().size().x, 8, 1e-3f);
    EXPECT_NEAR(mesh->bounds().size().z, 100, 1e-3f);
    for (const MeshVertex& v : mesh->vertices()) EXPECT_NEAR(v.normal.y, 1, 1e-4f);
}

TEST(RoadStripTest, ClosedCurveReturnsToItsStart) {
    const std::vector<Vector3> square = {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}, {0, 0, 40}};
    const auto samples = sampleCurve(square, true, 2);
    EXPECT_GT(samples.size(), 60u);
    // The last sample need not repeat the first; it only has to end close to it.
    EXPECT_LT(distance(samples.back(), samples.front()), 3.0f);
    // Left open, the same points must end exactly on the last one, at z = 40.
    EXPECT_EQ(sampleCurve(square, false, 2).back().z, 40);
}

}  // namespace engine::test
