#pragma once
// Reading the values of scenario arguments. The same readers check a script before it runs and give
// the commands their values when it runs, so a line that passed the check cannot fail to read.
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The longest run one line may ask for: a day of play (at 60 frames a second).
constexpr double kMaxScenarioSeconds = 86400;
constexpr long kMaxScenarioFrames = 86400L * 60;

// A finite number spelled by the whole text; nothing for NaN, infinities and numbers out of range.
std::optional<double> finiteNumber(const std::string& text);
// A finite number within the range of a float.
std::optional<float> finiteFloat(const std::string& text);
// Seconds from 0 to kMaxScenarioSeconds.
std::optional<double> scenarioSeconds(const std::string& text);
// A whole number of frames from 0 to kMaxScenarioFrames.
std::optional<long> scenarioFrames(const std::string& text);

// One step into a dumped field value: ".name" or "[index]".
struct FieldStep {
    std::string key;                   // for ".name"
    std::optional<std::size_t> index;  // for "[index]"
};
// A FIELD argument: the field's name, then its steps ("wheels[0].radius"). Nothing when malformed.
struct FieldPath {
    std::string field;
    std::vector<FieldStep> steps;
};
std::optional<FieldPath> parseFieldPath(const std::string& text);

}  // namespace engine
