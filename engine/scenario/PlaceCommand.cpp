// The scenario command that puts an object (a car, by its name or its tag) somewhere at once, at
// rest, so a script can start a drive at a ramp or a junction and go on through the real input. Its
// trails (skid marks) start again where it lands instead of drawing a streak across the town.
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Trail.h"
#include "engine/scenario/ScenarioArguments.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

SceneObject* objectOrTagged(const Scene& scene, const std::string& nameOrTag) {
    SceneObject* named = scene.find(nameOrTag);
    return named ? named : scene.findWithTag(nameOrTag);
}

std::string checkPlace(const Args& a) {
    for (std::size_t i = 1; i < 5; ++i)
        if (!finiteFloat(a[i])) return "\"" + a[i] + "\" is not a finite number";
    return {};
}

ScenarioOutcome placeCommand(ScenarioContext& c, const Args& a) {
    Scene& scene = c.engine().scene();
    SceneObject* object = objectOrTagged(scene, a[0]);
    if (!object) return ScenarioOutcome::failed("no active object named or tagged \"" + a[0] + "\"");
    Vector3 position{*finiteFloat(a[1]), *finiteFloat(a[2]), *finiteFloat(a[3])};
    Quaternion rotation = Quaternion::euler(0, *finiteFloat(a[4]), 0);
    if (a.size() > 5) {
        // In the frame of another object: its position and turn.
        SceneObject* frame = scene.findByPath(a[5]);
        if (!frame) frame = scene.find(a[5]);
        if (!frame) return ScenarioOutcome::failed("no object at \"" + a[5] + "\" to place relative to");
        position = frame->transform().position() + frame->transform().rotation() * position;
        rotation = frame->transform().rotation() * rotation;
    }
    object->transform().setPositionAndRotation(position, rotation);
    for (Trail* trail : object->getComponentsInChildren<Trail>()) trail->Clear();
    if (auto* body = object->getComponent<Rigidbody>()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    c.runFrames(1);
    return ScenarioOutcome::passed();
}

}  // namespace

LANEWAY_SCENARIO_COMMAND("place", "place OBJECT X Y Z YAW [RELATIVE-TO]", 5, 6, placeCommand, checkPlace);

}  // namespace engine
