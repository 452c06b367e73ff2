#pragma once
// Decoding UTF-8 text into code points; a broken sequence becomes U+FFFD and decoding goes on.
#include <string>
#include <string_view>

namespace engine {

std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
