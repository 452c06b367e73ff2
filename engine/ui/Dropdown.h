#pragma once
// A control that shows its chosen option and, when tapped (or Enter while selected), opens a list of
// all options over the screen: one row per option below it (above it when there is no room), the
// rest of the screen a backdrop that closes the list. Choosing a row sets the value (the option's
// index) and calls onValueChanged with it; Escape or gamepad B closes the list.
#include <string>
#include <vector>

#include "engine/ui/EventEntry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    std::vector<EventEntry> onValueChanged;
    Ref<Text> captionText;
    Color listColor = Color::white();

    int value() const;
    void setValue(int index);
    void setValueWithoutNotify(int index);
    void SetValue(int index) { setValue(index); }

    bool isOpen() const { return static_cast<bool>(list_); }
    void show();
    void hide();
    // Called by a row of the open list.
    void choose(int index);

    void onEnable() override { showCaption(); }
    void onDisable() override;
    void onPointerClick(const PointerEvent&) override { show(); }
    void submit() override { show(); }

private:
    friend struct DropdownFields;
    void showCaption();
    SceneObject& buildRow(SceneObject& backdrop, int index, const Rect& rowPixels, float scale);

    int value_ = 0;
    Ref<SceneObject> list_;
};

}  // namespace engine
