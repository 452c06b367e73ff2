#pragma once
// Several races at once: each worker is a child process with its own engine and everything else of
// its own, taking the next race not yet taken until none is left and sending the results back
// through a pipe as JSON lines. The results come back in the order of the setups, the same whatever
// the number of workers.
#include <vector>

#include "app/RaceRun.h"

std::vector<RaceResult> runRacesInWorkers(const std::vector<RaceSetup>& setups, int workers);
