#pragma once
// The pointer-event list of an on-screen button: entries that call a named operation when the button
// is pressed or released. Content authors list them; code appends more at start, e.g.
//   list->append({PointerEventType::Press, carEntryFor("NitroOn")});
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventEntry.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

enum class PointerEventType { Press, Release };

struct PointerEventEntry {
    PointerEventType event = PointerEventType::Press;
    EventEntry call;
};

class PointerEventList : public Component, public PointerHandler {
public:
    std::vector<PointerEventEntry> entries;

    void append(PointerEventEntry entry) { entries.push_back(std::move(entry)); }

    void onPointerDown(const PointerEvent&) override { fire(PointerEventType::Press); }
    void onPointerUp(const PointerEvent&) override { fire(PointerEventType::Release); }

private:
    void fire(PointerEventType type);
};

}  // namespace engine
