#pragma once
// laneway race --track Race1 --cars 5 --laps 3 --difficulty 2 --seed N [--car K] [--json] [--races M --jobs J]
// Runs whole races with every car computer-driven, no window and no sound, as fast as it can, and
// prints the results; several races use the seeds N, N+1, ... and end with a summary per car, and
// run J at a time in worker processes.
// The speed (simulated seconds per wall-clock second) goes to the error stream, so the results on
// the output stream are the same in every run. Exit codes: 0 ok, 1 a race could not be run, 2 usage.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

int runRaceCommand(const std::vector<std::string>& words, const std::filesystem::path& assetDir, std::ostream& out,
                   std::ostream& err);
