#pragma once
// Checking text for well-formed UTF-8, and showing text that is not.
#include <string>
#include <string_view>

namespace engine {

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates, nothing
// above U+10FFFF.
bool isValidUtf8(std::string_view text);

// The text with every byte that is not part of well-formed UTF-8 written as "\xHH", so that it can be
// shown and stored as text.
std::string escapeInvalidUtf8(std::string_view text);

}  // namespace engine
