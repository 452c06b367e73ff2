// Scenario commands on the preference store: write a typed value, check a stored one.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

ScenarioOutcome setPrefCommand(ScenarioContext&, const Args& a) {
    const std::string& key = a[0];
    auto type = preferenceTypeFromName(a[1]);
    if (!type) return ScenarioOutcome::malformed("the type must be int, float or string");
    try {
        switch (*type) {
        case PreferenceType::Int: {
            std::size_t used = 0;
            long long v = std::stoll(a[2], &used);
            if (used != a[2].size() || v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument("int");
            preferences().setInt(key, static_cast<std::int32_t>(v));
            break;
        }
        case PreferenceType::Float: {
            std::size_t used = 0;
            auto v = floatFromDouble(std::stod(a[2], &used));
            if (used != a[2].size() || !v) throw std::invalid_argument("float");
            preferences().setFloat(key, *v);
            break;
        }
        case PreferenceType::String: preferences().setString(key, a[2]); break;
        }
    } catch (const std::exception&) {
        return ScenarioOutcome::malformed("\"" + a[2] + "\" is not a " + a[1]);
    }
    return ScenarioOutcome::passed();
}

std::string describe(const PreferenceValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    return "string \"" + std::get<std::string>(v) + "\"";
}

// Numbers compare as numbers (an int key against 3.0 holds); strings only with == and !=.
ScenarioOutcome expectPrefCommand(ScenarioContext&, const Args& a) {
    const std::string& op = a[1];
    static const std::vector<std::string> ops = {"==", "!=", "<", "<=", ">", ">="};
    if (std::find(ops.begin(), ops.end(), op) == ops.end())
        return ScenarioOutcome::malformed("OP must be one of == != < <= > >=");
    auto stored = preferences().value(a[0]);
    if (!stored) return ScenarioOutcome::failed("\"" + a[0] + "\" is not stored");
    int order = 0;
    if (auto* s = std::get_if<std::string>(&*stored)) {
        if (op != "==" && op != "!=") return ScenarioOutcome::malformed("strings compare only with == and !=");
        order = *s == a[2] ? 0 : 1;
    } else {
        double seen = std::holds_alternative<float>(*stored) ? std::get<float>(*stored) : std::get<std::int32_t>(*stored);
        double expected = 0;
        try {
            std::size_t used = 0;
            expected = std::stod(a[2], &used);
            if (used != a[2].size()) throw std::invalid_argument("number");
        } catch (const std::exception&) {
            return ScenarioOutcome::failed("\"" + a[0] + "\" is " + describe(*stored));
        }
        order = seen < expected ? -1 : seen > expected ? 1 : 0;
    }
    bool holds = op == "==" ? order == 0 : op == "!=" ? order != 0 : op == "<" ? order < 0
               : op == "<=" ? order <= 0 : op == ">" ? order > 0 : order >= 0;
    if (!holds) return ScenarioOutcome::failed("\"" + a[0] + "\" is " + describe(*stored));
    return ScenarioOutcome::passed();
}

}  // namespace

LANEWAY_SCENARIO_COMMAND("set-pref", "set-pref KEY int|float|string VALUE", 3, 3, setPrefCommand);
LANEWAY_SCENARIO_COMMAND("expect-pref", "expect-pref KEY OP VALUE", 3, 3, expectPrefCommand);

}  // namespace engine
