#include "app/GameApp.h"

#include <iostream>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scenario/ScenarioRunner.h"

namespace {
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

int runHeadless(engine::Engine& engine, const CommandLine& line) {
    if (line.scenario) {
        engine::ScenarioRunner runner(engine, std::cout, kHeadlessFrameTime);
        return static_cast<int>(runner.runFile(*line.scenario));
    }
    if (!engine.loadSceneNow(line.scene)) return 1;
    double seconds = line.seconds.value_or(10.0);
    long frames = static_cast<long>(seconds / kHeadlessFrameTime + 0.5);
    for (long i = 0; i < frames && !engine.quitRequested(); ++i) engine.runFrame(kHeadlessFrameTime);
    std::cout << "laneway: ran \"" << engine.scene().name() << "\" for " << seconds << " s headless\n";
    return 0;
}

int runWindowed(engine::Engine&, const CommandLine&) {
    std::cout << "laneway: the windowed game is not available yet; try --headless\n";
    return 0;
}
}  // namespace

int runGame(const CommandLine& line) {
    if (!line.subcommand.empty()) {
        std::cerr << "laneway: unknown command \"" << line.subcommand[0] << "\"\n";
        printUsage();
        return 2;
    }
    engine::Engine engine(line.seed);
    engine::AssetCatalog catalog(line.assetDir);
    catalog.install(engine);
    return line.headless || line.scenario ? runHeadless(engine, line) : runWindowed(engine, line);
}
