/*
 * Keeps the table of scenario commands by name and advances the engine for commands that let time
 * pass. Seconds are turned into a frame count, so both kinds of wait share one loop, which stops
 * early once the engine is asked to quit.
 */
#include "engine/scenario/ScenarioCommand.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on the first call, so registrations made during static initialisation find it ready
// whatever the order of the files.
std::map<std::string, ScenarioCommand, std::less<>>& commands() {
    static std::map<std::string, ScenarioCommand, std::less<>> table;
    return table;
}
}  // namespace

void ScenarioContext::runFrames(long count) {
    for (long i = 0; i < count && !engine_.quitRequested(); ++i) engine_.runFrame(frameTime_);
}

void ScenarioContext::runSeconds(double seconds) {
    // Adding a half rounds to the nearest frame: 0.26 seconds at 0.1 a frame gives 3.
    runFrames(static_cast<long>(seconds / frameTime_ + 0.5));
}

bool registerScenarioCommand(ScenarioCommand command) {
    if (commands().count(command.name)) log::error("scenario command \"" + command.name + "\" is registered twice");
    // Copied first, because the move below may empty command.name.
    std::string name = command.name;
    commands()[name] = std::move(command);
    return true;
}

const ScenarioCommand* findScenarioCommand(std::string_view name) {
    auto it = commands().find(name);
    return it == commands().end() ? nullptr : &it->second;
}

std::vector<const ScenarioCommand*> scenarioCommands() {
    std::vector<const ScenarioCommand*> all;
    for (const auto& [_, c] : commands()) all.push_back(&c);
    return all;
}

}  // namespace engine
