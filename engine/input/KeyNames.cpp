#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// Alternative spellings and the canonical name they stand for (SDL's own key names are canonical).
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kAliases{{
    {"leftarrow", "left"},
    {"rightarrow", "right"},
    {"uparrow", "up"},
    {"downarrow", "down"},
    {"enter", "return"},
    {"esc", "escape"},
    {"leftcontrol", "leftctrl"},
    {"rightcontrol", "rightctrl"},
    {"ctrl", "leftctrl"},
    {"shift", "leftshift"},
    {"spacebar", "space"},
    {"del", "delete"},
    {"pgup", "pageup"},
    {"pgdn", "pagedown"},
    {"acback", "escape"},  // a phone's back button works as Escape everywhere
}};

std::string squeezed(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == ' ' || c == '_' || c == '-') continue;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

std::string canonicalKeyName(std::string_view name) {
    std::string key = squeezed(name);
    for (const auto& [alias, canonical] : kAliases)
        if (key == alias) return std::string(canonical);
    // Digit keys of the main row are sometimes written "Alpha1".
    if (key.size() == 6 && key.starts_with("alpha") && std::isdigit(static_cast<unsigned char>(key[5])))
        return key.substr(5);
    return key;
}

std::string joystickButtonKeyName(int button) { return "joystickbutton" + std::to_string(button); }

std::string mouseButtonKeyName(int button) { return "mouse" + std::to_string(button); }

}  // namespace engine
