#pragma once
// Keys are named by text: "W", "Space", "Left Shift", "LeftArrow", "Return", "Mouse0",
// "JoystickButton0" ... "JoystickButton19". Case, spaces, underscores and hyphens do not matter, and the
// common alternative spellings ("Enter", "Esc", "UpArrow", "Alpha1", "LeftControl") mean the same key.
#include <string>
#include <string_view>

namespace engine {

// The one spelling a name is stored under ("left shift" and "LeftShift" both give "leftshift").
std::string canonicalKeyName(std::string_view name);

// A key the devices can report: any SDL key, "Mouse0"-"Mouse4", "JoystickButton0"-"JoystickButton19".
bool isKnownKeyName(std::string_view name);

std::string joystickButtonKeyName(int button);
std::string mouseButtonKeyName(int button);

}  // namespace engine
