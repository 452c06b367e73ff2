// The scenario checker on hostile scripts: every line is split and every argument checked before
// anything runs, so checking must never crash, whatever the bytes.
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scenario/ScenarioRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine engine;
    std::ostringstream out;
    engine::ScenarioRunner runner(engine, out);
    runner.check(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
