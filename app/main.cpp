// The laneway executable: the game in a window, or headless for tests, scenarios and tools.
#include <SDL_main.h>  // on Android, renames main to the SDL_main that SDL's activity calls

#include <iostream>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/audio/CachedClips.h"

int main(int argc, char** argv) {
    auto line = parseCommandLine(argc, argv);
    if (!line) {
        printUsage();
        return 2;
    }
    if (line->help) {
        printUsage();
        return 0;
    }
    const int result = runGame(*line);
    // A song still being made at exit would read the tables the exit destroys.
    engine::CachedClips::instance().stop();
    return result;
}
