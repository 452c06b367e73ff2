#pragma once
// A control that calls its click list when tapped (pressed and released over it), when Enter or
// gamepad A is pressed while it is selected, or when Escape or gamepad B is pressed and it is the
// topmost back button on the screen.
#include <vector>

#include "engine/ui/EventEntry.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    std::vector<EventEntry> onClick;
    bool back = false;

    // Clicks it as a tap would (nothing happens while it is not interactable).
    void Press();

    void onPointerClick(const PointerEvent&) override { Press(); }
    void submit() override { Press(); }
    bool isBackAction() const override { return back; }
};

}  // namespace engine
