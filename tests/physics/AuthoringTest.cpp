// Physics components authored in JSON and copied by instantiate, as object templates use them.
#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/core/ContentError.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Wheel.h"

namespace engine::test {
namespace {

// A template that covers nested fields, child objects and partly filled structs. Fields left out,
// such as most of the friction values, let the tests check that defaults survive next to authored
// ones.
const char* kCar = R"({
  "name": "Car",
  "components": [
    {"type": "BoxCollider", "size": [1.8, 0.5, 4], "friction": 0.4},
    {"type": "Rigidbody", "mass": 1200, "drag": 0.1, "centerOfMass": [0, -0.2, 0.1],
     "constraints": {"freezePositionX": true, "freezeRotationY": true}}
  ],
  "children": [
    {"name": "Wheel", "position": [0.8, -0.1, 1.3],
     "components": [{"type": "Wheel", "radius": 0.34, "suspensionDistance": 0.25,
                     "suspensionSpring": {"spring": 30000, "damper": 4000, "targetPosition": 0.4},
                     "forwardFriction": {"extremumSlip": 0.3, "stiffness": 1.2},
                     "sidewaysFriction": {"asymptoteValue": 0.6}}]},
    {"name": "Door", "components": [{"type": "CapsuleCollider", "isTrigger": true, "radius": 0.3,
                                     "height": 1.5, "direction": "Z", "center": [1, 0, 0]}]},
    {"name": "Ramp", "components": [{"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]],
                                     "triangles": [0, 1, 2]}]},
    {"name": "Ground", "components": [{"type": "GroundPlaneCollider"}]}
  ]
})";

class AuthoringTest : public PhysicsFixture {
protected:
    // Builds the text as an object in the prototypes scene and then resolves its references, which
    // needs the whole tree to exist. Wrong fields surface as ContentError; the returned object
    // belongs to the scene, not to the caller.
    SceneObject& build(const char* text) {
        DocumentBuilder builder(prototypes, "car.json");
        SceneObject& root = builder.buildObject(nlohmann::json::parse(text));
        builder.resolveReferences();
        return root;
    }
    // Templates are built apart from the fixture's own scene, so the tests act on the copy that
    // instantiate makes.
    Scene prototypes{nullptr, "Prototypes"};
};

TEST_F(AuthoringTest, FieldsReadFromJsonSurviveInstantiate) {
    SceneObject& car = scene.instantiate(build(kCar));
    const Rigidbody& body = *car.getComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(body.mass, 1200);
    EXPECT_FLOAT_EQ(body.drag, 0.1f);
    EXPECT_EQ(body.centerOfMass, (Vector3{0, -0.2f, 0.1f}));
    EXPECT_TRUE(body.constraints.freezePositionX);
    EXPECT_TRUE(body.constraints.freezeRotationY);
    // The document names two constraints only, so this checks that giving some axes does not
    // freeze the rest.
    EXPECT_FALSE(body.constraints.freezePositionY);
    EXPECT_FLOAT_EQ(car.getComponent<BoxCollider>()->friction, 0.4f);

    const Wheel& wheel = *car.findChild("Wheel")->getComponent<Wheel>();
    EXPECT_FLOAT_EQ(wheel.radius, 0.34f);
    EXPECT_FLOAT_EQ(wheel.suspensionSpring.targetPosition, 0.4f);
    EXPECT_FLOAT_EQ(wheel.forwardFriction.extremumSlip, 0.3f);
    EXPECT_FLOAT_EQ(wheel.forwardFriction.stiffness, 1.2f);
    EXPECT_FLOAT_EQ(wheel.sidewaysFriction.asymptoteValue, 0.6f);
    // Only asymptoteValue is authored for the sideways friction. Comparing with a default
    // TyreFriction rather than a number keeps the test valid when the default is tuned.
    EXPECT_FLOAT_EQ(wheel.sidewaysFriction.extremumValue, TyreFriction{}.extremumValue);

    const CapsuleCollider& door = *car.findChild("Door")->getComponent<CapsuleCollider>();
    EXPECT_TRUE(door.isTrigger);
    EXPECT_EQ(door.direction, CapsuleAxis::Z);
    EXPECT_EQ(door.center, (Vector3{1, 0, 0}));
    EXPECT_EQ(car.findChild("Ramp")->getComponent<MeshCollider>()->triangles.size(), 3u);
}

TEST_F(AuthoringTest, InstantiatedCarJoinsTheWorld) {
    ground();
    SceneObject& car = scene.instantiate(build(kCar), {0, 2, 0}, {});
    seconds(1);
    // The frozen axes are X movement and Y rotation, so the car is still free to fall.
    EXPECT_LT(car.transform().position().y, 2);
    // The door has no body of its own, so its collider belongs to the body on the root. The lookup
    // by the base type Collider finds the capsule.
    EXPECT_EQ(car.findChild("Door")->getComponent<Collider>()->attachedRigidbody(), car.getComponent<Rigidbody>());
    // The ramp hangs under the same root, but its mesh collider is expected to attach to no body.
    EXPECT_EQ(car.findChild("Ramp")->getComponent<Collider>()->attachedRigidbody(), nullptr);
}

TEST_F(AuthoringTest, WrongFieldsAreReportedWithTheirPlace) {
    // The first document gives text where a number belongs, the second an axis name that does not
    // exist. Neither may fall back to a default.
    EXPECT_THROW(build(R"({"name": "Car", "components": [{"type": "Wheel", "radius": "big"}]})"), ContentError);
    EXPECT_THROW(build(R"({"name": "Car", "components": [{"type": "CapsuleCollider", "direction": "W"}]})"),
                 ContentError);
    try {
        build(R"({"name": "Car", "components": [{"type": "Rigidbody", "constraints": {"freezeY": true}}]})");
        FAIL() << "an unknown constraint field was accepted";
    } catch (const ContentError& e) {
        // The message has to quote the unknown field, so that an author can find it in the
        // document.
        EXPECT_NE(std::string(e.what()).find("freezeY"), std::string::npos) << e.what();
    }
}

// Values no body or shape can have fail at load, naming the field, instead of flying the car away.
TEST_F(AuthoringTest, PhysicallyImpossibleValuesAreRefusedAtLoad) {
    // Each pair holds a document and the text its error must contain. Zero is refused for a mass
    // and for a wheel radius, while the box, sphere and capsule cases use negative sizes. The
    // second Rigidbody is a fault of the whole object, so its message names no field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "Car", "components": [{"type": "Rigidbody", "mass": 0}]})", "Rigidbody.mass"},
        {R"({"name": "Car", "components": [{"type": "Rigidbody", "mass": -5}]})", "Rigidbody.mass"},
        {R"({"name": "Car", "components": [{"type": "Rigidbody"}, {"type": "Rigidbody"}]})", "one Rigidbody"},
        {R"({"name": "Car", "components": [{"type": "BoxCollider", "size": [1, -1, 1]}]})", "BoxCollider.size"},
        {R"({"name": "Car", "components": [{"type": "SphereCollider", "radius": -1}]})", "SphereCollider.radius"},
        {R"({"name": "Car", "components": [{"type": "CapsuleCollider", "height": -2}]})", "CapsuleCollider.height"},
        {R"({"name": "Car", "components": [{"type": "Wheel", "radius": 0}]})", "Wheel.radius"},
        {R"({"name": "Car", "components": [{"type": "Wheel", "radius": -0.3}]})", "Wheel.radius"},
    };
    for (const auto& [text, mentions] : cases) {
        try {
            build(text);
            // Records the failure and carries on, so one accepted document does not hide the
            // results of the others.
            ADD_FAILURE() << "accepted " << text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
            // The name given to the builder in build() must appear as well, since the field alone
            // does not say which document is wrong.
            EXPECT_NE(std::string(e.what()).find("car.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine::test
