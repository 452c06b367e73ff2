// Commands of the language whose machinery is not in the engine yet: they parse, and answer so.
#include "engine/scenario/ScenarioCommand.h"

namespace engine {
namespace {
ScenarioOutcome notAvailable(ScenarioContext&, const std::vector<std::string>&) {
    return ScenarioOutcome::failed("not available yet");
}
}  // namespace

LANEWAY_SCENARIO_COMMAND("press", "press NAME", 1, 1, notAvailable);
LANEWAY_SCENARIO_COMMAND("release", "release NAME", 1, 1, notAvailable);
LANEWAY_SCENARIO_COMMAND("click", "click NAME", 1, 1, notAvailable);
LANEWAY_SCENARIO_COMMAND("key-down", "key-down KEY", 1, 1, notAvailable);
LANEWAY_SCENARIO_COMMAND("key-up", "key-up KEY", 1, 1, notAvailable);
LANEWAY_SCENARIO_COMMAND("axis", "axis NAME VALUE", 2, 2, notAvailable);
LANEWAY_SCENARIO_COMMAND("screenshot", "screenshot FILE", 1, 1, notAvailable);

}  // namespace engine
