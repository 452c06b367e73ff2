// Scenario commands that tap on-screen widgets by name the way a finger would: the mouse moves to the
// centre of the object's rectangle and its button goes down or up there, through the input system,
// so the tap reaches whatever a player's tap would. Each runs one frame.
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scenario/ScenarioCommand.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

struct Target {
    InputSystem* input = nullptr;
    std::optional<Vector2> point;
    std::string problem;
};

Target locate(ScenarioContext& c, const std::string& name) {
    Target t;
    t.input = InputSystem::current();
    if (!t.input) {
        t.problem = "no input system is running";
        return t;
    }
    Scene& scene = c.engine().scene();
    SceneObject* object = scene.find(name);
    if (!object) {
        t.problem = "no active object named \"" + name + "\"";
        return t;
    }
    UiScene& ui = scene.service<UiScene>();
    ui.relayout(t.input->state().screenSize());
    t.point = ui.touchPointOf(*object);
    if (!t.point) t.problem = "\"" + name + "\" is not on a canvas";
    return t;
}

// The press must reach the named object (or the control it is part of), as it would for a player.
std::string coveredBy(ScenarioContext& c, const std::string& name, Vector2 point) {
    Scene& scene = c.engine().scene();
    SceneObject* object = scene.find(name);
    SceneObject* hit = scene.service<UiScene>().hitTest(point);
    SceneObject* reached = pointerHandlerObject(hit);
    if (reached && (reached == object || object->isDescendantOf(*reached) || reached->isDescendantOf(*object)))
        return {};
    if (hit && hit != object && !hit->isDescendantOf(*object)) return "\"" + name + "\" is covered by \"" + hit->name() + "\"";
    return "nothing at \"" + name + "\" takes a tap";
}

ScenarioOutcome pressAt(ScenarioContext& c, const std::string& name) {
    Target t = locate(c, name);
    if (!t.point) return ScenarioOutcome::failed(t.problem);
    if (std::string covered = coveredBy(c, name, *t.point); !covered.empty()) return ScenarioOutcome::failed(covered);
    t.input->inject(MouseMoveEvent{*t.point});
    t.input->inject(MouseButtonEvent{0, true, *t.point});
    c.runFrames(1);
    return ScenarioOutcome::passed();
}

// Lifts the finger over the object, or where it is when the object has gone meanwhile.
ScenarioOutcome releaseAt(ScenarioContext& c, const std::string& name) {
    Target t = locate(c, name);
    if (!t.input) return ScenarioOutcome::failed(t.problem);
    const Vector2 point = t.point.value_or(t.input->state().mousePosition());
    t.input->inject(MouseMoveEvent{point});
    t.input->inject(MouseButtonEvent{0, false, point});
    c.runFrames(1);
    return ScenarioOutcome::passed();
}

ScenarioOutcome pressCommand(ScenarioContext& c, const Args& a) { return pressAt(c, a[0]); }
ScenarioOutcome releaseCommand(ScenarioContext& c, const Args& a) { return releaseAt(c, a[0]); }
ScenarioOutcome clickCommand(ScenarioContext& c, const Args& a) {
    ScenarioOutcome pressed = pressAt(c, a[0]);
    return pressed.kind == ScenarioOutcome::Kind::Passed ? releaseAt(c, a[0]) : pressed;
}

}  // namespace

LANEWAY_SCENARIO_COMMAND("press", "press NAME", 1, 1, pressCommand);
LANEWAY_SCENARIO_COMMAND("release", "release NAME", 1, 1, releaseCommand);
LANEWAY_SCENARIO_COMMAND("click", "click NAME", 1, 1, clickCommand);

}  // namespace engine
