#pragma once
// The commands of the scenario language, one registered handler each. Modules add their own
// (input, user interface, preferences, screenshots) with LANEWAY_SCENARIO_COMMAND.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// What a handler sees: the engine, the output, and frame stepping at the runner's fixed frame time.
class ScenarioContext {
public:
    ScenarioContext(Engine& engine, std::ostream& out, float frameTime)
        : engine_(engine), out_(out), frameTime_(frameTime) {}
    Engine& engine() const { return engine_; }
    std::ostream& out() const { return out_; }
    float frameTime() const { return frameTime_; }
    void runFrames(long count);
    void runSeconds(double seconds);

private:
    Engine& engine_;
    std::ostream& out_;
    float frameTime_;
};

struct ScenarioOutcome {
    enum class Kind { Passed, Failed, Malformed };
    Kind kind = Kind::Passed;
    std::string message;  // what was seen, for failures; what is wrong, for malformed lines
    static ScenarioOutcome passed() { return {}; }
    static ScenarioOutcome failed(std::string seen) { return {Kind::Failed, std::move(seen)}; }
    static ScenarioOutcome malformed(std::string problem) { return {Kind::Malformed, std::move(problem)}; }
};

using ScenarioHandler = std::function<ScenarioOutcome(ScenarioContext&, const std::vector<std::string>& arguments)>;
// Checks the values of a line's arguments before the script runs: the problem, or "" when they are sound.
using ScenarioChecker = std::function<std::string(const std::vector<std::string>& arguments)>;

struct ScenarioCommand {
    std::string name;
    std::string usage;  // e.g. "set-pref KEY int|float|string VALUE"
    int minArguments = 0;
    int maxArguments = 0;
    ScenarioHandler run;
    ScenarioChecker check;  // optional: commands whose arguments take any text need none
};

// The handler checks its arguments again when run, so that it can rely on them even when called
// without the runner's check of the whole script.
inline ScenarioCommand makeScenarioCommand(std::string name, std::string usage, int minArguments, int maxArguments,
                                           ScenarioHandler run, ScenarioChecker check = {}) {
    ScenarioHandler checkedRun = run;
    if (check) {
        checkedRun = [run, check](ScenarioContext& context, const std::vector<std::string>& arguments) {
            const std::string problem = check(arguments);
            return problem.empty() ? run(context, arguments) : ScenarioOutcome::malformed(problem);
        };
    }
    return {std::move(name), std::move(usage), minArguments, maxArguments, std::move(checkedRun), std::move(check)};
}

bool registerScenarioCommand(ScenarioCommand command);
const ScenarioCommand* findScenarioCommand(std::string_view name);
std::vector<const ScenarioCommand*> scenarioCommands();

}  // namespace engine

#define LANEWAY_SCENARIO_CONCAT_(a, b) a##b
#define LANEWAY_SCENARIO_CONCAT(a, b) LANEWAY_SCENARIO_CONCAT_(a, b)
// LANEWAY_SCENARIO_COMMAND("echo", "echo TEXT", 0, 99, [](ScenarioContext& c, const auto& args) { ... });
// LANEWAY_SCENARIO_COMMAND("wait", "wait SECONDS", 1, 1, waitCommand, checkWait);
#define LANEWAY_SCENARIO_COMMAND(Name, Usage, Min, Max, ...)                                            \
    [[maybe_unused]] static const bool LANEWAY_SCENARIO_CONCAT(lanewayScenarioCommand_, __COUNTER__) =    \
        ::engine::registerScenarioCommand(::engine::makeScenarioCommand(Name, Usage, Min, Max, __VA_ARGS__))
