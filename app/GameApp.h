#pragma once
// Sets the engine up from the command line and runs the game, a headless session or a subcommand.
#include "app/CommandLine.h"

int runGame(const CommandLine& line);
