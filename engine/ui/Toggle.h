#pragma once
// An on/off control: a tap, or Enter while selected, flips it and calls onValueChanged with the new
// state. The named graphic (the check mark) is shown only while it is on.
#include <vector>

#include "engine/ui/EventEntry.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    std::vector<EventEntry> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    void SetIsOn(bool on) { setIsOn(on); }

    void onEnable() override { showState(); }
    void onPointerClick(const PointerEvent&) override { flip(); }
    void submit() override { flip(); }

private:
    friend struct ToggleFields;
    void flip();
    void showState();

    bool isOn_ = true;
};

}  // namespace engine
