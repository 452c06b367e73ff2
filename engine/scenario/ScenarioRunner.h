#pragma once
// Runs a scenario script: one command per line, words split at spaces, "double quotes" around words
// with spaces (\" and \\ inside), # starts a comment. Every line is checked before the first one runs,
// its arguments included. A UTF-8 byte-order mark before the first line is skipped.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct ScenarioLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

// Exit codes of a run.
enum class ScenarioResult { Passed = 0, Failed = 1, Malformed = 2 };

// Splits a line into words; false (with the problem) on an unterminated quote.
bool splitScenarioLine(const std::string& line, std::vector<std::string>& words, std::string& problem);

class ScenarioRunner {
public:
    ScenarioRunner(Engine& engine, std::ostream& out, float frameTime = 1.0f / 60.0f)
        : engine_(engine), out_(out), frameTime_(frameTime) {}

    ScenarioResult runFile(const std::filesystem::path& file);
    ScenarioResult runText(const std::string& text, const std::string& source = "scenario");
    // Checks every line and every argument without running anything; false after printing the first
    // problem.
    bool check(const std::string& text, const std::string& source = "scenario");

private:
    bool parse(const std::string& text, const std::string& source, std::vector<ScenarioLine>& lines);

    Engine& engine_;
    std::ostream& out_;
    float frameTime_;
};

}  // namespace engine
