// Waiting for the network. Headless frames run far faster than the wall clock, so a scenario that
// meets a real server waits for its requests rather than for a guessed number of seconds.
#include <chrono>
#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/scenario/ScenarioArguments.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {

namespace {

using Args = std::vector<std::string>;
constexpr double kDefaultWebWaitSeconds = 20;
// A finished request often starts the next (a file, then the pictures it names): the network counts
// as quiet only after this many frames without a request.
constexpr int kQuietFrames = 5;

std::string checkWaitWeb(const Args& a) {
    if (a.empty() || scenarioSeconds(a[0])) return "";
    return "SECONDS must be a number from 0 to " + std::to_string(long(kMaxScenarioSeconds));
}

// Game time stands still while requests run (at most SECONDS of wall-clock time), so what a scenario
// sees after the wait does not depend on how fast the network answered.
ScenarioOutcome waitWebCommand(ScenarioContext& c, const Args& a) {
    const double limit = a.empty() ? kDefaultWebWaitSeconds : *scenarioSeconds(a[0]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    for (int quiet = 0; quiet < kQuietFrames;) {
        while (WebRequest::inFlight() > 0) {
            if (std::chrono::steady_clock::now() >= deadline)
                return ScenarioOutcome::failed(std::to_string(WebRequest::inFlight()) + " web requests still running");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        c.runFrames(1);
        quiet = WebRequest::inFlight() > 0 ? 0 : quiet + 1;
    }
    return ScenarioOutcome::passed();
}

}  // namespace

LANEWAY_SCENARIO_COMMAND("wait-web", "wait-web [SECONDS]", 0, 1, waitWebCommand, checkWaitWeb);

}  // namespace engine
