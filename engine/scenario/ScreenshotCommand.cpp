// The scenario command "screenshot FILE [WIDTHxHEIGHT]": a PNG of the current scene as the player
// would see it, at 1280x720 unless another size is given (other screens' aspect ratios).
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/render/SceneCapture.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {

namespace {

bool parseSize(const std::string& text, int& width, int& height) {
    char rest = 0;
    return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &rest) == 2 && width >= 16 && height >= 16 &&
           width <= 8192 && height <= 8192;
}

}  // namespace

LANEWAY_SCENARIO_COMMAND("screenshot", "screenshot FILE [WIDTHxHEIGHT]", 1, 2,
                         [](ScenarioContext& context, const std::vector<std::string>& arguments) {
                             int width = 1280, height = 720;
                             if (arguments.size() == 2 && !parseSize(arguments[1], width, height))
                                 return ScenarioOutcome::malformed("\"" + arguments[1] +
                                                                   "\" is not a picture size like 2340x1080");
                             if (!captureScene(context.engine().scene(), arguments[0], width, height))
                                 return ScenarioOutcome::failed("no screenshot written to " + arguments[0]);
                             context.out() << "screenshot " << arguments[0] << "\n";
                             return ScenarioOutcome::passed();
                         });

}  // namespace engine
