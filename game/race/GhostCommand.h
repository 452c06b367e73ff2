#pragma once
// `laneway ghost ...`: look at, move and remove the stored best laps from a shell.
//   list | export FILE | import FILE | clear
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// args are the words after "ghost". Returns the exit code: 0 done, 1 a failure (bad import file,
// a file that cannot be written or removed), 2 a usage error.
int runGhostCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir, std::ostream& out,
                    std::ostream& err);
