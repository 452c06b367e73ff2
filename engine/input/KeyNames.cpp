#include "engine/input/KeyNames.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <set>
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

bool isKnownKeyName(std::string_view name) {
    static const std::set<std::string> known = [] {
        std::set<std::string> names;
        // Scancode names need no initialised video system, unlike the keymap.
        for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
            const char* text = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
            // "-" squeezes to nothing, and nothing names no key.
            if (text && !canonicalKeyName(text).empty()) names.insert(canonicalKeyName(text));
        }
        for (int button = 0; button < 5; ++button) names.insert(mouseButtonKeyName(button));
        for (int button = 0; button < 20; ++button) names.insert(joystickButtonKeyName(button));
        return names;
    }();
    return known.count(canonicalKeyName(name)) > 0;
}

std::string joystickButtonKeyName(int button) { return "joystickbutton" + std::to_string(button); }

std::string mouseButtonKeyName(int button) { return "mouse" + std::to_string(button); }

}  // namespace engine
