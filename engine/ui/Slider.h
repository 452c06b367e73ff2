#pragma once
// A horizontal slider from minValue (left) to maxValue (right). Tapping or dragging sets the value
// from the pointer's place along the slider; left and right move it by a step (1 for whole numbers,
// a tenth of the range otherwise) while it is selected. Every change calls onValueChanged with the new
// value. The fill (its right anchor) and the handle (both its anchors) follow the value when named.
#include <vector>

#include "engine/ui/EventEntry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    std::vector<EventEntry> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const;
    float normalizedValue() const;
    void setValue(float value);
    void setValueWithoutNotify(float value);
    void SetValue(float v) { setValue(v); }

    void onEnable() override { showValue(); }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override { setValueFromPointer(e.position); }
    bool handleMove(Vector2 direction) override;

private:
    friend struct SliderFields;
    float constrained(float v) const;
    void setValueFromPointer(Vector2 position);
    void showValue();

    float value_ = 0;
};

}  // namespace engine
