/*
 * Builds the engine and its services from the parsed command line and runs a subcommand, a session
 * without a screen, or the windowed game. runGame sends a subcommand off before it opens the
 * preferences or creates an engine. Otherwise it installs the stores, creates the engine and then
 * the content, input and interface objects that work on it, and hands over to runHeadless or
 * runWindowed, whose return value it passes back. Those objects are locals declared after the
 * engine, so they are destroyed before it.
 */
#include "app/GameApp.h"

#include <chrono>
#include <iostream>

#include "app/RaceCommand.h"
#include "engine/audio/AudioOutput.h"
#include "engine/content/AssetCatalog.h"
#include "engine/content/SdlAssetFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/render/Display.h"
#include "engine/render/GraphicsApi.h"
#include "engine/render/RenderService.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsCommand.h"
#include "engine/net/UrlHandler.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/services/BackgroundPause.h"
#include "engine/services/HouseAds.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UiPicture.h"
#include "engine/ui/UiSystem.h"
#include "game/race/GhostCommand.h"
#include "game/race/GhostLapStore.h"

namespace {
// A fixed step, so the simulated time of a headless run does not depend on how fast the machine
// is.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

// A scenario takes precedence: when one is given, line.scene and line.seconds are not read here,
// and the runner's result becomes the exit code.
int runHeadless(engine::Engine& engine, const CommandLine& line) {
    if (line.scenario) {
        engine::ScenarioRunner runner(engine, std::cout, kHeadlessFrameTime);
        return static_cast<int>(runner.runFile(*line.scenario));
    }
    if (!engine.loadSceneNow(line.scene)) return 1;
    double seconds = line.seconds.value_or(10.0);
    // Adding 0.5 before the cast rounds to the nearest frame. The float step is slightly more than
    // 1/60, so 10 s divided by it falls just short of 600, and a plain cast would run 599 frames.
    long frames = static_cast<long>(seconds / kHeadlessFrameTime + 0.5);
    for (long i = 0; i < frames && !engine.quitRequested(); ++i) engine.runFrame(kHeadlessFrameTime);
    std::cout << "laneway: ran \"" << engine.scene().name() << "\" for " << seconds << " s headless\n";
    return 0;
}

// Frames follow the wall clock; vsync paces them.
int runWindowed(engine::Engine& engine, const CommandLine& line) {
    auto display = engine::Display::openWindow(1280, 720, "Laneway");
    if (!display) {
        std::cerr << "laneway: no window can be opened here; --headless runs without one\n";
        return 1;
    }
    // Declared after display, so the renderer is destroyed while the window it refers to still
    // exists.
    engine::RenderService renderer(*display);
    engine.addService(renderer);
    engine::AudioOutput audio(engine);
    audio.open();
    if (!engine.loadSceneNow(line.scene)) return 1;
    using Clock = std::chrono::steady_clock;
    // Read after the scene has loaded, so the loading time does not count towards the first
    // frame's step.
    auto last = Clock::now();
    while (!engine.quitRequested()) {
        auto now = Clock::now();
        float frameTime = std::chrono::duration<float>(now - last).count();
        last = now;
        if (engine::input().keyDown("F11")) display->toggleFullscreen();
        engine.runFrame(frameTime);
    }
    // The renderer ends with this function while the engine lives on in runGame, so it leaves the
    // engine's services first.
    engine.removeService(renderer);
    return 0;
}

std::unique_ptr<engine::AssetFiles> contentFiles(const CommandLine& line) {
    if (line.sdlAssets) return std::make_unique<engine::SdlAssetFiles>(line.assetDir.string() + "/");
    return std::make_unique<engine::FolderAssetFiles>(line.assetDir);
}

// Needs at least one word in line.subcommand, which runGame checks. The prefs and ghost commands
// get the words after their own name, while race gets the whole list because its parser starts at
// index 1.
int runSubcommand(const CommandLine& line, const std::filesystem::path& dataDir) {
    if (line.subcommand[0] == "prefs") {
        std::vector<std::string> words(line.subcommand.begin() + 1, line.subcommand.end());
        return engine::runPrefsCommand(words, dataDir, std::cout, std::cerr);
    }
    if (line.subcommand[0] == "race") return runRaceCommand(line.subcommand, line.assetDir, std::cout, std::cerr);
    if (line.subcommand[0] == "ghost") {
        std::vector<std::string> words(line.subcommand.begin() + 1, line.subcommand.end());
        return runGhostCommand(words, dataDir, std::cout, std::cerr);
    }
    std::cerr << "laneway: unknown command \"" << line.subcommand[0] << "\"\n";
    printUsage();
    return 2;
}
}  // namespace

int runGame(const CommandLine& line) {
    // The argument of value_or is evaluated even when --data-dir is given, so
    // defaultDataDirectory() is called either way.
    std::filesystem::path dataDir = line.dataDir.value_or(engine::defaultDataDirectory());
    if (!line.subcommand.empty()) return runSubcommand(line, dataDir);
    engine::installPreferences(engine::PreferenceStore::open(engine::preferenceFile(dataDir)));
    installGhostLaps(std::make_unique<GhostLapStore>(ghostDirectory(dataDir)));
    // Has to come before runWindowed opens the display, since this sets a default and openWindow
    // is not told which interface to use.
    if (line.gles) engine::setDefaultGraphicsApi(engine::GraphicsApi::GLES30);
    engine::Engine engine(line.seed);
    engine::AssetCatalog catalog(contentFiles(line));
    catalog.install(engine);
    engine::UiPicture::installLoader();
    engine::Fonts::useContentFaces(catalog.files());
    engine::InputSystem input(engine);
    engine::BackgroundPause backgroundPause(engine);
    engine::UiSystem ui(engine, input);
    engine::HouseAds houseAds(engine);
    engine.addService(houseAds);
    engine::setAdNetwork(&houseAds);
    // A scenario implies a headless run, even without --headless.
    const bool headless = line.headless || line.scenario;
    // A run without a screen has nobody to look at a browser: links are logged instead.
    if (headless) engine::setUrlLauncher([](const std::string& address) {
        engine::log::info("not opening \"" + address + "\" without a screen");
        return true;
    });
    const int result = headless ? runHeadless(engine, line) : runWindowed(engine, line);
    // Undoes the setup in reverse: houseAds is a local, so the pointer to it is cleared and the
    // engine lets go of it before it is destroyed.
    engine::setAdNetwork(nullptr);
    engine.removeService(houseAds);
    // So a run can show that it read its content, and only through the asset files.
    engine::log::info("content: " + std::to_string(catalog.files().reads()) + " reads from " + catalog.files().describe(""));
    return result;
}
