/*
 * Opens a dropdown's list as fresh scene objects and turns a tap on one of them into a new value.
 * show() builds a backdrop under the canvas and one row per option inside it, each with a
 * DropdownItem that points back to this control; the items call choose() or hide(), and both paths
 * end by destroying the backdrop. list_ refers to that backdrop and is what isOpen() tests. value_
 * keeps the index as it was set, while value() clamps it to the options on reading.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScene.h"

namespace engine {

// Friend of Dropdown, so the registration below can reach the private value_: the field is the raw
// index, not the clamped value().
struct DropdownFields {
    static constexpr int Dropdown::*value = &Dropdown::value_;
};

LANEWAY_COMPONENT(Dropdown) {
    t.inherits<Selectable>();
    t.field("options", &Dropdown::options);
    t.field("value", DropdownFields::value);
    t.field("onValueChanged", &Dropdown::onValueChanged);
    t.field("captionText", &Dropdown::captionText);
    t.field("listColor", &Dropdown::listColor);
    t.operation("SetValue", &Dropdown::SetValue);
    t.operation("Show", &Dropdown::show);
    t.operation("Hide", &Dropdown::hide);
}

namespace {
constexpr float kTextMargin = 10;  // canvas units between a row's edge and its text

// A rectangle fixed to the top-left of its parent, given in window pixels.
void placeAt(RectTransform& rt, const Rect& pixels, float scale) {
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.position = {pixels.x / scale, pixels.y / scale};
    rt.size = {pixels.width / scale, pixels.height / scale};
}

// With the anchors on the parent's corners, size is relative to the parent's, so an inset counts
// twice and negative: {10, 0} gives {-20, 0}.
void stretch(RectTransform& rt, Vector2 inset) {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.size = inset * -2.0f;
}
}  // namespace

// With 3 options a stored 7 reads as 2 and a stored -1 as 0. Without options the result is 0,
// which is then no valid index.
int Dropdown::value() const {
    if (options.empty()) return 0;
    return clamp(value_, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::setValueWithoutNotify(int index) {
    value_ = index;
    showCaption();
}

// Compares clamped values: with 3 options, going from 2 to 9 still means the last one, so no
// handler is called.
void Dropdown::setValue(int index) {
    const int before = value();
    setValueWithoutNotify(index);
    if (value() != before) invokeAll(onValueChanged, object().path(), value());
}

void Dropdown::showCaption() {
    if (captionText && !options.empty()) captionText->text = options[static_cast<std::size_t>(value())];
}

// The list hangs under the canvas, not under this object, so it has to be closed explicitly here.
void Dropdown::onDisable() {
    Selectable::onDisable();
    hide();
}

void Dropdown::show() {
    auto* own = object().getComponent<RectTransform>();
    auto* canvas = object().getComponentInParent<Canvas>();
    if (isOpen() || !isInteractable() || !own || !canvas || options.empty()) return;
    const float scale = own->canvasScale();
    const Rect at = own->screenRect();
    SceneObject& backdrop = scene().createObject("Dropdown List", &canvas->object());
    stretch(backdrop.addComponent<RectTransform>(), {});
    backdrop.addComponent<Image>().color = Color::clear();
    // Its index stays at the default -1, which makes a click on it close the list.
    auto& closer = backdrop.addComponent<DropdownItem>();
    closer.owner = Ref<Dropdown>(this);
    closer.colors.normalColor = closer.colors.highlightedColor = closer.colors.pressedColor = Color::white();

    const float rows = static_cast<float>(options.size());
    UiScene& ui = scene().service<UiScene>();
    // A control at y 400, 40 high, with 3 rows needs room down to 560; on a screen 540 high the
    // rows start at 400 - 120 = 280 instead and end at the control's top edge.
    const bool roomBelow = at.yMax() + at.height * rows <= ui.screenSize().y;
    const float top = roomBelow ? at.yMax() : at.y - at.height * rows;
    SceneObject* current = nullptr;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        SceneObject& row = buildRow(backdrop, i, {at.x, top + at.height * static_cast<float>(i), at.width, at.height}, scale);
        if (i == value()) current = &row;
    }
    list_ = Ref<SceneObject>(backdrop);
    ui.select(current ? current->getComponent<DropdownItem>() : nullptr);
}

SceneObject& Dropdown::buildRow(SceneObject& backdrop, int index, const Rect& rowPixels, float scale) {
    SceneObject& row = scene().createObject(options[static_cast<std::size_t>(index)], &backdrop);
    placeAt(row.addComponent<RectTransform>(), rowPixels, scale);
    row.addComponent<Image>().color = listColor;
    auto& item = row.addComponent<DropdownItem>();
    item.owner = Ref<Dropdown>(this);
    item.index = index;
    item.colors = colors;

    SceneObject& label = scene().createObject("Label", &row);
    stretch(label.addComponent<RectTransform>(), {kTextMargin, 0});
    auto& text = label.addComponent<Text>();
    text.text = options[static_cast<std::size_t>(index)];
    text.alignment = TextAlignment::MiddleLeft;
    text.raycastTarget = false;
    if (captionText) {
        text.color = captionText->color;
        text.fontSize = captionText->fontSize;
        text.bold = captionText->bold;
    }
    return row;
}

void Dropdown::hide() {
    if (!list_) return;
    list_->setActive(false);  // gone for the pointer at once, destroyed at the end of the frame
    scene().destroy(*list_);
    list_.reset();
    // hide() also runs from onDisable(), so the selection returns here only if the control can
    // still hold it.
    if (isActiveAndEnabled()) scene().service<UiScene>().select(this);
}

// Closing first lets a handler of onValueChanged find the list shut, so that it may call show()
// again.
void Dropdown::choose(int index) {
    hide();
    setValue(index);
}

}  // namespace engine
