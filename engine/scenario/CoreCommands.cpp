// The scenario commands that need only the engine core: scenes, time, fields, operations, dumps.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>

#include "engine/content/SceneDump.h"
#include "engine/core/Engine.h"
#include "engine/scenario/ScenarioArguments.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

// checkExpectField accepts only these spellings, so compare needs no branch for an unknown one. A
// new operator needs an entry here and a branch in compare.
const std::vector<std::string> kOperators = {"==", "!=", "<", "<=", ">", ">=", "~="};

// Any object of that name, active or not (expectations look at inactive objects too).
SceneObject* anyObjectNamed(Scene& scene, const std::string& name) {
    SceneObject* found = nullptr;
    scene.forEachObject([&](SceneObject& o) {
        // The callback cannot stop the walk, so the test on found is what keeps the first match
        // when several objects share a name. Objects waiting to be destroyed are passed over.
        if (!found && o.name() == name && !o.isPendingDestroy()) found = &o;
    });
    return found;
}

// JSON is tried first, so 3 becomes a number, true a boolean and [1,2] a list. Text that JSON
// rejects, such as Player, becomes a string. To expect the string "3" the value must carry its own
// quotes, or it is read as a number.
Json parseExpected(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (...) {
        return Json(text);
    }
}

// Walks the steps of a field path into a dumped value.
const Json* step(const Json& value, const std::vector<FieldStep>& steps) {
    // The result points into value, so the caller must keep value alive while using it. With no
    // steps the whole value comes back.
    const Json* current = &value;
    for (const FieldStep& s : steps) {
        // The kind and the range are tested before the element is reached, so an index past the
        // end or a step into the wrong kind of value ends the walk with null.
        if (s.index) current = current->is_array() && *s.index < current->size() ? &(*current)[*s.index] : nullptr;
        else current = current->is_object() && current->contains(s.key) ? &(*current)[s.key] : nullptr;
        if (!current) return nullptr;
    }
    return current;
}

// Sets valid to false only when an order such as < is asked of values that are not both numbers.
// The return value is then false as well and says nothing about the comparison.
bool compare(const Json& seen, const std::string& op, const Json& expected, bool& valid) {
    valid = true;
    if (seen.is_number() && expected.is_number()) {
        double a = seen.get<double>(), b = expected.get<double>();
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<") return a < b;
        if (op == "<=") return a <= b;
        if (op == ">") return a > b;
        if (op == ">=") return a >= b;
        // The tolerance grows with the expected value but never falls below 0.001: expecting 200
        // allows 0.2 either way, expecting 0.5 allows 0.001.
        if (op == "~=") return std::fabs(a - b) <= 1e-3 * std::max(1.0, std::fabs(b));
    }
    // Reached when at least one side is not a number. Here ~= means exact equality, as there is no
    // distance to measure.
    if (op == "==" || op == "~=") return seen == expected;
    if (op == "!=") return seen != expected;
    valid = false;
    return false;
}

ScenarioOutcome loadCommand(ScenarioContext& c, const Args& a) {
    if (!c.engine().loadSceneNow(a[0])) return ScenarioOutcome::failed("scene \"" + a[0] + "\" could not be loaded");
    return ScenarioOutcome::passed();
}

// As in the other checks, an empty string means the arguments are good and any other text is the
// complaint.
std::string checkWait(const Args& a) {
    return scenarioSeconds(a[0]) ? "" : "SECONDS must be a number from 0 to " + std::to_string(long(kMaxScenarioSeconds));
}

ScenarioOutcome waitCommand(ScenarioContext& c, const Args& a) {
    // The dereference relies on checkWait having accepted the same text through the same reader.
    c.runSeconds(*scenarioSeconds(a[0]));
    return ScenarioOutcome::passed();
}

std::string checkFrames(const Args& a) {
    return scenarioFrames(a[0]) ? "" : "N must be a whole number from 0 to " + std::to_string(kMaxScenarioFrames);
}

ScenarioOutcome framesCommand(ScenarioContext& c, const Args& a) {
    c.runFrames(*scenarioFrames(a[0]));
    return ScenarioOutcome::passed();
}

std::string checkExpectActive(const Args& a) {
    return a[1] == "true" || a[1] == "false" ? "" : "expected true or false";
}

ScenarioOutcome expectActiveCommand(ScenarioContext& c, const Args& a) {
    SceneObject* o = anyObjectNamed(c.engine().scene(), a[0]);
    if (!o) return ScenarioOutcome::failed("no object named \"" + a[0] + "\"");
    // checkExpectActive lets only true and false through, so anything but "true" is false here.
    bool expected = a[1] == "true";
    if (o->activeInHierarchy() != expected)
        return ScenarioOutcome::failed(std::string("\"") + a[0] + "\" is " + (o->activeInHierarchy() ? "active" : "inactive"));
    return ScenarioOutcome::passed();
}

// The text of the first component of the object that has a "text" field (labels of every kind).
ScenarioOutcome expectTextCommand(ScenarioContext& c, const Args& a) {
    SceneObject* o = anyObjectNamed(c.engine().scene(), a[0]);
    if (!o) return ScenarioOutcome::failed("no object named \"" + a[0] + "\"");
    for (const auto& component : o->components()) {
        const FieldInfo* f = component->typeInfo().findField("text");
        if (!f) continue;
        Json text = f->write(erased(*component));
        // The argument is wrapped as a string without being parsed, so expecting 12 looks for the
        // text "12". The first component with the field decides; a mismatch does not move on to
        // the next one.
        if (text == Json(a[1])) return ScenarioOutcome::passed();
        return ScenarioOutcome::failed("text is " + text.dump());
    }
    return ScenarioOutcome::failed("\"" + a[0] + "\" has no text");
}

std::string checkExpectField(const Args& a) {
    if (!parseFieldPath(a[2])) return "FIELD must be a field name with .name and [index] steps, like wheels[0].radius";
    // Checked before the run because compare reports an unknown operator as if order had been
    // asked of values that are not numbers.
    if (std::find(kOperators.begin(), kOperators.end(), a[3]) == kOperators.end())
        return "OP must be one of == != < <= > >= ~=";
    return "";
}

ScenarioOutcome expectFieldCommand(ScenarioContext& c, const Args& a) {
    SceneObject* o = anyObjectNamed(c.engine().scene(), a[0]);
    if (!o) return ScenarioOutcome::failed("no object named \"" + a[0] + "\"");
    Component* component = o->getComponentByTypeName(a[1]);
    if (!component) return ScenarioOutcome::failed("\"" + a[0] + "\" has no component " + a[1]);
    const FieldPath path = *parseFieldPath(a[2]);
    const FieldInfo* f = component->typeInfo().findField(path.field);
    if (!f) return ScenarioOutcome::failed(a[1] + " has no field \"" + path.field + "\"");
    // The whole field is dumped and must stay in scope, because seen points into it. For
    // wheels[0].radius the dump is of wheels, and the steps [0] and .radius then lead to the
    // number.
    Json whole = f->write(erased(*component));
    const Json* seen = step(whole, path.steps);
    if (!seen) return ScenarioOutcome::failed("no value at \"" + a[2] + "\" in " + whole.dump());
    bool valid = true;
    bool holds = compare(*seen, a[3], parseExpected(a[4]), valid);
    // Must come before the test of holds, which is also false when the comparison made no sense;
    // the line is then malformed rather than an expectation that failed.
    if (!valid) return ScenarioOutcome::malformed("order needs numbers");
    if (!holds) return ScenarioOutcome::failed(a[2] + " is " + seen->dump());
    return ScenarioOutcome::passed();
}

// Text that reads as a number is a number: beyond the range of a float it can only be a mistake.
bool looksNumeric(const std::string& text) {
    double ignored = 0;
    // Skips one leading plus, which from_chars does not take. The plus stays in "+-5", so that
    // text does not count as a number.
    const char* begin = text.data() + (text.size() > 1 && text[0] == '+' && text[1] != '-');
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), ignored);
    // An out-of-range result still counts, as from_chars then has matched the whole pattern: 1e999
    // looks numeric, while 12abc does not because reading stops at the a.
    return end == text.data() + text.size() && (error == std::errc() || error == std::errc::result_out_of_range);
}

std::string checkCall(const Args& a) {
    // Without this, parseArgument would quietly hand 1e39 to the operation as a string, since
    // finiteFloat refuses it. The texts nan and inf are turned down the same way.
    if (a.size() > 3 && looksNumeric(a[3]) && !finiteFloat(a[3])) return "ARG must be a finite number within float range";
    return "";
}

Argument parseArgument(const std::string& text) {
    if (const auto number = finiteFloat(text)) {
        // A whole number written without a point becomes an int: 5 and 1e3 do, 5.0 stays a float.
        // The limit of 2e9 lies below the largest 32-bit int, 2147483647, so the cast cannot
        // overflow; 3000000000 stays a float.
        if (*number == std::floor(*number) && text.find('.') == std::string::npos && std::fabs(*number) < 2e9)
            return static_cast<int>(*number);
        return *number;
    }
    return text;
}

ScenarioOutcome callCommand(ScenarioContext& c, const Args& a) {
    SceneObject* o = anyObjectNamed(c.engine().scene(), a[0]);
    if (!o) return ScenarioOutcome::failed("no object named \"" + a[0] + "\"");
    Component* component = o->getComponentByTypeName(a[1]);
    if (!component) return ScenarioOutcome::failed("\"" + a[0] + "\" has no component " + a[1]);
    // Without ARG the operation is invoked with a default-constructed Argument.
    Argument argument = a.size() > 3 ? parseArgument(a[3]) : Argument{};
    if (!component->invoke(a[2], argument)) return ScenarioOutcome::failed(a[1] + " has no operation \"" + a[2] + "\"");
    return ScenarioOutcome::passed();
}

ScenarioOutcome dumpCommand(ScenarioContext& c, const Args& a) {
    std::string text = dumpScene(c.engine().scene()).dump(2);
    if (a.empty()) {
        c.out() << text << "\n";
        return ScenarioOutcome::passed();
    }
    std::ofstream file(a[0]);
    file << text << "\n";
    // One test after writing also covers a file that did not open, because output to it sets the
    // stream's fail state.
    if (!file) return ScenarioOutcome::failed("cannot write " + a[0]);
    return ScenarioOutcome::passed();
}

ScenarioOutcome echoCommand(ScenarioContext& c, const Args& a) {
    // Words are joined by single spaces; with no arguments only the line break is written.
    for (std::size_t i = 0; i < a.size(); ++i) c.out() << (i ? " " : "") << a[i];
    c.out() << "\n";
    return ScenarioOutcome::passed();
}

}  // namespace

// The two numbers are the fewest and the most arguments. The handlers index their arguments
// without testing the size, so the lower number must cover each index that is read
// unconditionally.
LANEWAY_SCENARIO_COMMAND("load", "load SCENE", 1, 1, loadCommand);
LANEWAY_SCENARIO_COMMAND("wait", "wait SECONDS", 1, 1, waitCommand, checkWait);
LANEWAY_SCENARIO_COMMAND("frames", "frames N", 1, 1, framesCommand, checkFrames);
LANEWAY_SCENARIO_COMMAND("expect-active", "expect-active NAME true|false", 2, 2, expectActiveCommand, checkExpectActive);
LANEWAY_SCENARIO_COMMAND("expect-text", "expect-text NAME \"TEXT\"", 2, 2, expectTextCommand);
LANEWAY_SCENARIO_COMMAND("expect-field", "expect-field OBJECT COMPONENT FIELD OP VALUE", 5, 5, expectFieldCommand,
                         checkExpectField);
// The fourth argument is optional, which is why checkCall and callCommand both test the size
// before reading a[3].
LANEWAY_SCENARIO_COMMAND("call", "call OBJECT COMPONENT OPERATION [ARG]", 3, 4, callCommand, checkCall);
LANEWAY_SCENARIO_COMMAND("dump", "dump [FILE]", 0, 1, dumpCommand);
LANEWAY_SCENARIO_COMMAND("echo", "echo TEXT", 0, 64, echoCommand);

}  // namespace engine
