// The scenario command "screenshot FILE": a PNG of the current scene as the player would see it.
#include "engine/core/Engine.h"
#include "engine/render/SceneCapture.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {

LANEWAY_SCENARIO_COMMAND("screenshot", "screenshot FILE", 1, 1,
                         [](ScenarioContext& context, const std::vector<std::string>& arguments) {
                             if (!captureScene(context.engine().scene(), arguments[0]))
                                 return ScenarioOutcome::failed("no screenshot written to " + arguments[0]);
                             context.out() << "screenshot " << arguments[0] << "\n";
                             return ScenarioOutcome::passed();
                         });

}  // namespace engine
