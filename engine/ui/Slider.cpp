/*
 * Keeps a number within a range and shows it by moving anchors. Pointer presses and navigation
 * moves both end in setValue, which stores through setValueWithoutNotify and calls the listeners
 * only on a real change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/FieldCodec.h"

namespace engine {

struct SliderFields {
    static constexpr float Slider::*value = &Slider::value_;
};

LANEWAY_COMPONENT(Slider) {
    t.inherits<Selectable>();
    t.field("minValue", &Slider::minValue);
    t.field("maxValue", &Slider::maxValue);
    t.field("wholeNumbers", &Slider::wholeNumbers);
    t.field("value", SliderFields::value);
    t.field("onValueChanged", &Slider::onValueChanged);
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
    t.property("normalizedValue", &Slider::normalizedValue);
    t.operation("SetValue", &Slider::SetValue);
}

float Slider::constrained(float v) const {
    // Sorting the ends lets a range run backwards: minValue 10 and maxValue 0 still clamp to
    // 0..10.
    const float low = std::fmin(minValue, maxValue), high = std::fmax(minValue, maxValue);
    v = clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

// Constrained on reading too, so limits changed after the value was stored take effect at once.
float Slider::value() const { return constrained(value_); }

float Slider::normalizedValue() const { return inverseLerp(minValue, maxValue, value()); }

void Slider::setValueWithoutNotify(float v) {
    value_ = constrained(v);
    showValue();
}

void Slider::setValue(float v) {
    const float before = value();
    setValueWithoutNotify(v);
    // Compares constrained values: with wholeNumbers, going from 3 to 3.4 still gives 3 and calls
    // nobody.
    if (value() != before) invokeAll(onValueChanged, object().path(), value());
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) setValueFromPointer(e.position);
}

void Slider::setValueFromPointer(Vector2 position) {
    auto* rt = object().getComponent<RectTransform>();
    if (!rt || rt->screenRect().width <= 0 || !isInteractable()) return;
    const Rect& r = rt->screenRect();
    // For a range of 0..10 and a rectangle 200 wide at x 100, a pointer at 150 gives 0.25 and so
    // 2.5.
    setValue(lerpUnclamped(minValue, maxValue, clamp01((position.x - r.x) / r.width)));
}

bool Slider::handleMove(Vector2 direction) {
    // Vertical moves are declined so that the navigator can leave the slider. A horizontal one
    // counts as used even at the end of the range, which keeps the selection here.
    if (direction.x == 0) return false;
    const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    setValue(value() + sign(direction.x) * step);
    return true;
}

void Slider::showValue() {
    const float t = normalizedValue();
    if (fillRect) fillRect->anchorMax.x = t;
    // Both anchors move together, so the handle shifts without stretching.
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

}  // namespace engine
