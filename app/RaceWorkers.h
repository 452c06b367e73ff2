#pragma once
// Several races at once: each worker is a child process with its own engine and everything else of
// its own, running every J-th race and sending the results back through a pipe as JSON lines. The
// results come back in the order of the setups, the same whatever the number of workers.
#include <vector>

#include "app/RaceRun.h"

std::vector<RaceResult> runRacesInWorkers(const std::vector<RaceSetup>& setups, int workers);
