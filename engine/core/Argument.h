#pragma once
// The optional argument of a named operation: nothing, an int, a float or a string.
#include <string>
#include <variant>

namespace engine {

using Argument = std::variant<std::monostate, int, float, std::string>;

}  // namespace engine
