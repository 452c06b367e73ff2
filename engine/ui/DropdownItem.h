#pragma once
// A row of an open dropdown list (index 0..), or the backdrop behind the rows (index -1), which
// closes the list without choosing and answers Escape or gamepad B.
#include "engine/ui/Dropdown.h"
#include "engine/ui/Selectable.h"

namespace engine {

class DropdownItem : public Selectable {
public:
    Ref<Dropdown> owner;
    int index = -1;

    void onPointerClick(const PointerEvent&) override { submit(); }
    void submit() override;
    bool isBackAction() const override { return index < 0; }
};

}  // namespace engine
