#pragma once
// `laneway prefs ...`: look at and repair the preference store from a shell.
//   list | get KEY | set KEY int|float|string VALUE | export FILE | import FILE
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

// args are the words after "prefs". Returns the exit code: 0 done, 1 a missing key or a failure
// (bad import file, store not writable), 2 a usage error. Results go to out, problems to err.
int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir, std::ostream& out,
                    std::ostream& err);

}  // namespace engine
