// Scenario commands on the preference store: write a typed value, check a stored one.
#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenario/ScenarioArguments.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

// The type has to be resolved before the value, because it decides how the value is parsed. The
// complaint escapes the value, which may itself hold invalid UTF-8.
std::string checkSetPref(const Args& a) {
    if (!isValidUtf8(a[0])) return "the key is not valid UTF-8";
    const auto type = preferenceTypeFromName(a[1]);
    if (!type) return "the type must be int, float or string";
    if (!parsePreferenceValue(*type, a[2])) return "\"" + escapeInvalidUtf8(a[2]) + "\" is not a " + a[1];
    return "";
}

ScenarioOutcome setPrefCommand(ScenarioContext&, const Args& a) {
    // Both dereferences rely on checkSetPref having accepted the same type name and value.
    preferences().set(a[0], *parsePreferenceValue(*preferenceTypeFromName(a[1]), a[2]));
    return ScenarioOutcome::passed();
}

// There is no ~= here. The last branch of the chain in expectPrefCommand stands for >= without
// testing for it, so an operator added here needs its own branch there.
const std::vector<std::string> kOperators = {"==", "!=", "<", "<=", ">", ">="};

std::string checkExpectPref(const Args& a) {
    return std::find(kOperators.begin(), kOperators.end(), a[1]) == kOperators.end() ? "OP must be one of == != < <= > >="
                                                                                     : "";
}

// Names the type along with the value, so a failure shows which kind is stored. Floats print with
// six decimals: 0.5 reads "float 0.500000".
std::string describe(const PreferenceValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    return "string \"" + std::get<std::string>(v) + "\"";
}

// Numbers compare as numbers (an int key against 3.0 holds); strings only with == and !=.
ScenarioOutcome expectPrefCommand(ScenarioContext&, const Args& a) {
    const std::string& op = a[1];
    auto stored = preferences().value(a[0]);
    if (!stored) return ScenarioOutcome::failed("\"" + a[0] + "\" is not stored");
    // Both kinds of value reduce to one sign: negative when the stored value is smaller, zero when
    // equal, positive when larger.
    int order = 0;
    if (auto* s = std::get_if<std::string>(&*stored)) {
        if (op != "==" && op != "!=") return ScenarioOutcome::malformed("strings compare only with == and !=");
        // 1 means only "different" here, not "larger", which is why the order operators are turned
        // away first.
        order = *s == a[2] ? 0 : 1;
    } else {
        double seen = std::holds_alternative<float>(*stored) ? std::get<float>(*stored) : std::get<std::int32_t>(*stored);
        const auto expected = finiteNumber(a[2]);
        // checkExpectPref cannot test VALUE, since what it must be depends on the type found in
        // the store. A stored number compared with text that is no number therefore fails here,
        // whatever the operator.
        if (!expected) return ScenarioOutcome::failed("\"" + a[0] + "\" is " + describe(*stored));
        order = seen < *expected ? -1 : seen > *expected ? 1 : 0;
    }
    // With 5 stored and ">= 3" asked, order is 1 and the last branch holds; with "<= 3" the same
    // order fails.
    bool holds = op == "==" ? order == 0 : op == "!=" ? order != 0 : op == "<" ? order < 0
               : op == "<=" ? order <= 0 : op == ">" ? order > 0 : order >= 0;
    if (!holds) return ScenarioOutcome::failed("\"" + a[0] + "\" is " + describe(*stored));
    return ScenarioOutcome::passed();
}

}  // namespace

LANEWAY_SCENARIO_COMMAND("set-pref", "set-pref KEY int|float|string VALUE", 3, 3, setPrefCommand, checkSetPref);
LANEWAY_SCENARIO_COMMAND("expect-pref", "expect-pref KEY OP VALUE", 3, 3, expectPrefCommand, checkExpectPref);

}  // namespace engine
