#pragma once
// Numbers as the menus print them.
#include <string>

namespace menu {

// Digits grouped by thousands with commas, no decimals: 12000 -> "12,000".
std::string grouped(int value);
// The shortest text that reads back as the same float: 125 -> "125", 131.5 -> "131.5".
std::string shortFloat(float value);

}  // namespace menu
