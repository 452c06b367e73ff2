#pragma once
// One call that a widget makes when something happens to it: the operation of that name on the
// component of that type on the target object, with an optional int, float or string argument.
// Authored as
//   {"target": "Menu/Manager", "component": "ManagerNew", "operation": "SetLowQuality"}
//   {"target": "Garage", "component": "Vel_GarageManager", "operation": "Button_BodyColorChange", "argument": 2}
// An operation that takes an argument but whose entry gives none receives the widget's value (the
// slider's value, the toggle's state, the dropdown's index).
#include <string>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/FieldCodecFwd.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Arguments are authored as a JSON value: 3 is an int, 2.5 a float, "text" a string, null nothing.
template <>
struct FieldCodec<Argument> {
    static void read(const Json& j, Argument& v, ReadContext& c);
    static Json write(const Argument& v);
};

struct EventEntry {
    Ref<SceneObject> target;
    std::string component;
    std::string operation;
    Argument argument;

    // Makes the call; a missing target, component or operation is logged with `source` and skipped.
    void invoke(const std::string& source, const Argument& widgetValue = {}) const;
};

// Calls every entry in order.
void invokeAll(const std::vector<EventEntry>& entries, const std::string& source, const Argument& widgetValue = {});

}  // namespace engine
