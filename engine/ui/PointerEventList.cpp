/*
 * Runs the operations listed for a press or a release, in list order.
 */
#include "engine/ui/PointerEventList.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"

namespace engine {

LANEWAY_ENUM(PointerEventType, {{"Press", 0}, {"Release", 1}});

LANEWAY_STRUCT(PointerEventEntry) {
    t.field("event", &PointerEventEntry::event);
    t.field("call", &PointerEventEntry::call);
}

LANEWAY_COMPONENT(PointerEventList) { t.field("entries", &PointerEventList::entries); }

void PointerEventList::fire(PointerEventType type) {
    // The matching calls are copied out first, so an operation that appends to entries can't
    // disturb this loop.
    std::vector<EventEntry> calls;
    for (const auto& entry : entries)
        if (entry.event == type) calls.push_back(entry.call);
    invokeAll(calls, object().path());
}

}  // namespace engine
