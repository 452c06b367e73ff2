// The scenario commands that need only the engine core: scenes, time, fields, operations, dumps.
#include <cmath>
#include <fstream>
#include <ostream>

#include "engine/content/SceneDump.h"
#include "engine/core/Engine.h"
#include "engine/scenario/ScenarioCommand.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

bool parseNumber(const std::string& text, double& value) {
    try {
        std::size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// Any object of that name, active or not (expectations look at inactive objects too).
SceneObject* anyObjectNamed(Scene& scene, const std::string& name) {
    SceneObject* found = nullptr;
    scene.forEachObject([&](SceneObject& o) {
        if (!found && o.name() == name && !o.isPendingDestroy()) found = &o;
    });
    return found;
}

Json parseExpected(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (...) {
        return Json(text);
    }
}

// Walks ".name" and "[index]" steps into a dumped value.
const Json* step(const Json& value, const std::string& path) {
    const Json* current = &value;
    std::size_t i = 0;
    while (i < path.size() && current) {
        if (path[i] == '.') {
            std::size_t end = path.find_first_of(".[", i + 1);
            std::string key = path.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            current = current->is_object() && current->contains(key) ? &(*current)[key] : nullptr;
            i = end == std::string::npos ? path.size() : end;
        } else if (path[i] == '[') {
            std::size_t end = path.find(']', i);
            if (end == std::string::npos) return nullptr;
            std::size_t index = std::stoul(path.substr(i + 1, end - i - 1));
            current = current->is_array() && index < current->size() ? &(*current)[index] : nullptr;
            i = end + 1;
        } else {
            return nullptr;
        }
    }
    return current;
}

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
        if (op == "~=") return std::fabs(a - b) <= 1e-3 * std::max(1.0, std::fabs(b));
    }
    if (op == "==" || op == "~=") return seen == expected;
    if (op == "!=") return seen != expected;
    valid = false;
    return false;
}

ScenarioOutcome loadCommand(ScenarioContext& c, const Args& a) {
    if (!c.engine().loadSceneNow(a[0])) return ScenarioOutcome::failed("scene \"" + a[0] + "\" could not be loaded");
    return ScenarioOutcome::passed();
}

ScenarioOutcome waitCommand(ScenarioContext& c, const Args& a) {
    double seconds = 0;
    if (!parseNumber(a[0], seconds) || seconds < 0) return ScenarioOutcome::malformed("SECONDS must be a number >= 0");
    c.runSeconds(seconds);
    return ScenarioOutcome::passed();
}

ScenarioOutcome framesCommand(ScenarioContext& c, const Args& a) {
    double frames = 0;
    if (!parseNumber(a[0], frames) || frames < 0 || frames != std::floor(frames))
        return ScenarioOutcome::malformed("N must be a whole number >= 0");
    c.runFrames(static_cast<long>(frames));
    return ScenarioOutcome::passed();
}

ScenarioOutcome expectActiveCommand(ScenarioContext& c, const Args& a) {
    if (a[1] != "true" && a[1] != "false") return ScenarioOutcome::malformed("expected true or false");
    SceneObject* o = anyObjectNamed(c.engine().scene(), a[0]);
    if (!o) return ScenarioOutcome::failed("no object named \"" + a[0] + "\"");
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
        if (text == Json(a[1])) return ScenarioOutcome::passed();
        return ScenarioOutcome::failed("text is " + text.dump());
    }
    return ScenarioOutcome::failed("\"" + a[0] + "\" has no text");
}

ScenarioOutcome expectFieldCommand(ScenarioContext& c, const Args& a) {
    SceneObject* o = anyObjectNamed(c.engine().scene(), a[0]);
    if (!o) return ScenarioOutcome::failed("no object named \"" + a[0] + "\"");
    Component* component = o->getComponentByTypeName(a[1]);
    if (!component) return ScenarioOutcome::failed("\"" + a[0] + "\" has no component " + a[1]);
    const std::string& path = a[2];
    std::size_t split = path.find_first_of(".[");
    std::string fieldName = path.substr(0, split);
    const FieldInfo* f = component->typeInfo().findField(fieldName);
    if (!f) return ScenarioOutcome::failed(a[1] + " has no field \"" + fieldName + "\"");
    Json whole = f->write(erased(*component));
    const Json* seen = split == std::string::npos ? &whole : step(whole, path.substr(split));
    if (!seen) return ScenarioOutcome::failed("no value at \"" + path + "\" in " + whole.dump());
    bool valid = true;
    bool holds = compare(*seen, a[3], parseExpected(a[4]), valid);
    if (!valid) return ScenarioOutcome::malformed("OP must be one of == != < <= > >= ~= (order needs numbers)");
    if (!holds) return ScenarioOutcome::failed(path + " is " + seen->dump());
    return ScenarioOutcome::passed();
}

Argument parseArgument(const std::string& text) {
    double number = 0;
    if (parseNumber(text, number)) {
        if (number == std::floor(number) && text.find('.') == std::string::npos && std::fabs(number) < 2e9)
            return static_cast<int>(number);
        return static_cast<float>(number);
    }
    return text;
}

ScenarioOutcome callCommand(ScenarioContext& c, const Args& a) {
    SceneObject* o = anyObjectNamed(c.engine().scene(), a[0]);
    if (!o) return ScenarioOutcome::failed("no object named \"" + a[0] + "\"");
    Component* component = o->getComponentByTypeName(a[1]);
    if (!component) return ScenarioOutcome::failed("\"" + a[0] + "\" has no component " + a[1]);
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
    if (!file) return ScenarioOutcome::failed("cannot write " + a[0]);
    return ScenarioOutcome::passed();
}

ScenarioOutcome echoCommand(ScenarioContext& c, const Args& a) {
    for (std::size_t i = 0; i < a.size(); ++i) c.out() << (i ? " " : "") << a[i];
    c.out() << "\n";
    return ScenarioOutcome::passed();
}

}  // namespace

LANEWAY_SCENARIO_COMMAND("load", "load SCENE", 1, 1, loadCommand);
LANEWAY_SCENARIO_COMMAND("wait", "wait SECONDS", 1, 1, waitCommand);
LANEWAY_SCENARIO_COMMAND("frames", "frames N", 1, 1, framesCommand);
LANEWAY_SCENARIO_COMMAND("expect-active", "expect-active NAME true|false", 2, 2, expectActiveCommand);
LANEWAY_SCENARIO_COMMAND("expect-text", "expect-text NAME \"TEXT\"", 2, 2, expectTextCommand);
LANEWAY_SCENARIO_COMMAND("expect-field", "expect-field OBJECT COMPONENT FIELD OP VALUE", 5, 5, expectFieldCommand);
LANEWAY_SCENARIO_COMMAND("call", "call OBJECT COMPONENT OPERATION [ARG]", 3, 4, callCommand);
LANEWAY_SCENARIO_COMMAND("dump", "dump [FILE]", 0, 1, dumpCommand);
LANEWAY_SCENARIO_COMMAND("echo", "echo TEXT", 0, 64, echoCommand);

}  // namespace engine
