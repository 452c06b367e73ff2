/*
 * Reads and writes the authored calls of widgets and carries them out by name. invokeAll() goes
 * through a list of entries; each invoke() looks up the component on the target, then the
 * operation in that component's type information, and calls it with either the authored argument
 * or the widget's value.
 */
#include "engine/ui/EventEntry.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"

namespace engine {

LANEWAY_STRUCT(EventEntry) {
    t.field("target", &EventEntry::target);
    t.field("component", &EventEntry::component);
    t.field("operation", &EventEntry::operation);
    t.field("argument", &EventEntry::argument);
}

// The integer test comes before the general number test, which integers pass too: 3 becomes an
// int, 3.0 a float.
void FieldCodec<Argument>::read(const Json& j, Argument& v, ReadContext& c) {
    if (j.is_null()) v = std::monostate{};
    else if (j.is_number_integer()) v = j.get<int>();
    else if (j.is_number()) v = j.get<float>();
    else if (j.is_string()) v = j.get<std::string>();
    else c.fail(std::string("expected a number, a string or null, found ") + jsonTypeName(j));
}

Json FieldCodec<Argument>::write(const Argument& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return FieldCodec<float>::write(*f);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return nullptr;
}

void EventEntry::invoke(const std::string& source, const Argument& widgetValue) const {
    const std::string what = source + ": " + component + "." + operation;
    if (!target) {
        log::error(what + ": the target object is gone");
        return;
    }
    Component* c = target->getComponentByTypeName(component);
    // op is null both for a missing component and for a missing operation; c tells the message
    // which it was.
    const OperationInfo* op = c ? c->typeInfo().findOperation(operation) : nullptr;
    if (!op) {
        log::error(what + ": \"" + target->name() + "\" has no such " + (c ? "operation" : "component"));
        return;
    }
    // An authored argument wins over the widget's value. An operation that takes none gets the
    // entry's argument as it is, normally the empty one.
    const bool useWidgetValue = std::holds_alternative<std::monostate>(argument) && op->argument != ArgumentKind::None;
    op->call(erased(*c), useWidgetValue ? widgetValue : argument);
}

void invokeAll(const std::vector<EventEntry>& entries, const std::string& source, const Argument& widgetValue) {
    // Copied: a call may change the list (a handler appending another).
    const std::vector<EventEntry> calls = entries;
    for (const EventEntry& entry : calls) entry.invoke(source, widgetValue);
}

}  // namespace engine
