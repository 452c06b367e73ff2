#pragma once
// The few things every menu component does to its authored widgets: show, hide or flip a window, and
// write a label. A reference the scene left empty is skipped, so a half-built menu still runs.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace menu {

inline bool showing(const engine::Ref<engine::SceneObject>& window) { return window && window->activeSelf(); }
inline void show(const engine::Ref<engine::SceneObject>& window, bool shown = true) {
    if (window) window->setActive(shown);
}
inline void hide(const engine::Ref<engine::SceneObject>& window) { show(window, false); }
inline void toggle(const engine::Ref<engine::SceneObject>& window) { show(window, !showing(window)); }
inline void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}
inline std::string textOf(const engine::Ref<engine::Text>& label) { return label ? label->text : std::string(); }

}  // namespace menu
