/*
 * Turns a script's text into checked lines, then runs them in order until one doesn't pass. Both
 * runText and check go through parse, which splits each line, looks its command up and tests the
 * argument count and values. runText starts the first handler only once parse has accepted the
 * whole text, so a typo on the last line stops the script before it has changed anything.
 */
#include "engine/scenario/ScenarioRunner.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <string_view>

#include "engine/scenario/ScenarioCommand.h"

namespace engine {

// A quote opens a quoted word only at the start of a word, so a"b is one plain word, while "a"b
// gives two, a and b. A pair of quotes with nothing between them still yields an empty word.
bool splitScenarioLine(const std::string& line, std::vector<std::string>& words, std::string& problem) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char ch = line[i];
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
            continue;
        }
        // Reached only between words, so # inside one, as in a#b, is kept as text.
        if (ch == '#') break;
        std::string word;
        if (ch == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // The character after a backslash is taken as it stands, which keeps an escaped
                // quote from ending the word. A backslash at the very end of the line is added as
                // text, and the word then counts as unclosed.
                if (c == '\\' && i < line.size()) word += line[i++];
                else if (c == '"') {
                    closed = true;
                    break;
                } else word += c;
            }
            if (!closed) {
                problem = "a quoted word is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

namespace {
// Editors on some systems start a UTF-8 file with one.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

bool ScenarioRunner::check(const std::string& text, const std::string& source) {
    std::vector<ScenarioLine> lines;
    return parse(text, source, lines);
}

bool ScenarioRunner::parse(const std::string& text, const std::string& source, std::vector<ScenarioLine>& lines) {
    // Left in place, the mark would become part of the first word and make its command unknown.
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        ScenarioLine line{number, raw, {}};
        std::string problem;
        if (!splitScenarioLine(raw, line.words, problem)) {
            out_ << source << ":" << number << ": malformed: " << problem << "\n";
            return false;
        }
        if (line.words.empty()) continue;
        const ScenarioCommand* command = findScenarioCommand(line.words[0]);
        if (!command) {
            out_ << source << ":" << number << ": malformed: unknown command \"" << line.words[0] << "\"\n";
            return false;
        }
        // The command's own name isn't counted: "wait 2" has two words and one argument.
        int count = static_cast<int>(line.words.size()) - 1;
        if (count < command->minArguments || count > command->maxArguments) {
            out_ << source << ":" << number << ": malformed: usage: " << command->usage << "\n";
            return false;
        }
        const std::vector<std::string> arguments(line.words.begin() + 1, line.words.end());
        if (const std::string problem = command->check ? command->check(arguments) : ""; !problem.empty()) {
            out_ << source << ":" << number << ": malformed: " << raw << "\n  " << problem << "\n";
            return false;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

ScenarioResult ScenarioRunner::runFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        out_ << file.string() << ": cannot be read\n";
        return ScenarioResult::Malformed;
    }
    std::stringstream text;
    // An empty file yields an empty string here, hence a run with no lines, which passes.
    text << in.rdbuf();
    return runText(text.str(), file.string());
}

ScenarioResult ScenarioRunner::runText(const std::string& text, const std::string& source) {
    std::vector<ScenarioLine> lines;
    if (!parse(text, source, lines)) return ScenarioResult::Malformed;
    ScenarioContext context(engine_, out_, frameTime_);
    for (const ScenarioLine& line : lines) {
        // Dereferenced without a test because parse has already found every name in lines.
        const ScenarioCommand& command = *findScenarioCommand(line.words[0]);
        std::vector<std::string> arguments(line.words.begin() + 1, line.words.end());
        ScenarioOutcome outcome = command.run(context, arguments);
        switch (outcome.kind) {
        case ScenarioOutcome::Kind::Passed: break;
        case ScenarioOutcome::Kind::Failed:
            out_ << source << ":" << line.number << ": failed: " << line.text << "\n  seen: " << outcome.message << "\n";
            return ScenarioResult::Failed;
        // A command registered without a checker can first report a malformed argument here, after
        // earlier lines have taken effect.
        case ScenarioOutcome::Kind::Malformed:
            out_ << source << ":" << line.number << ": malformed: " << line.text << "\n  " << outcome.message << "\n";
            return ScenarioResult::Malformed;
        }
    }
    return ScenarioResult::Passed;
}

}  // namespace engine
