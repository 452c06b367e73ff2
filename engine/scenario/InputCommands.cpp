// Scenario commands that work the keys and the axes the way a player's hands would: through the input
// system's event path. Each runs one frame so that the next line sees the effect.
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/input/VirtualAxes.h"
#include "engine/scenario/ScenarioArguments.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

ScenarioOutcome injectKey(ScenarioContext& c, const std::string& key, bool down) {
    InputSystem* system = InputSystem::current();
    if (!system) return ScenarioOutcome::failed("no input system is running");
    system->inject(KeyEvent{key, down});
    c.runFrames(1);
    return ScenarioOutcome::passed();
}

std::string checkKey(const Args& a) { return isKnownKeyName(a[0]) ? "" : "\"" + a[0] + "\" is not a key name"; }

ScenarioOutcome keyDownCommand(ScenarioContext& c, const Args& a) { return injectKey(c, a[0], true); }
ScenarioOutcome keyUpCommand(ScenarioContext& c, const Args& a) { return injectKey(c, a[0], false); }

// Holds a virtual axis at a value until the next axis line for it, as an on-screen control would.
std::string checkAxis(const Args& a) { return finiteFloat(a[1]) ? "" : "\"" + a[1] + "\" is not a finite number"; }

ScenarioOutcome axisCommand(ScenarioContext& c, const Args& a) {
    virtualAxes().set(a[0], *finiteFloat(a[1]));
    c.runFrames(1);
    return ScenarioOutcome::passed();
}

}  // namespace

LANEWAY_SCENARIO_COMMAND("key-down", "key-down KEY", 1, 1, keyDownCommand, checkKey);
LANEWAY_SCENARIO_COMMAND("key-up", "key-up KEY", 1, 1, keyUpCommand, checkKey);
LANEWAY_SCENARIO_COMMAND("axis", "axis NAME VALUE", 2, 2, axisCommand, checkAxis);

}  // namespace engine
