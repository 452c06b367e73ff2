// The laneway executable: the game in a window, or headless for tests, scenarios and tools.
#include <SDL_main.h>  // on Android, renames main to the SDL_main that SDL's activity calls

#include <iostream>

#include "app/CommandLine.h"
#include "app/GameApp.h"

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
    return runGame(*line);
}
