#pragma once
// Small pictures made in memory for the tests: PNG and JPEG through stb_image_write, animated GIFs
// through giflib's encoder.
#include <array>
#include <cstdint>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<std::uint8_t, 3>;

Bytes pngOf(int width, int height, Rgb colour);
Bytes jpegOf(int width, int height, Rgb colour);

struct TestGifFrame {
    Rgb colour;
    int delayCentiseconds;
    // Only this many columns from the left are painted; the rest is transparent.
    int paintedColumns;
};
Bytes gifOf(int width, int height, const std::vector<TestGifFrame>& frames);

}  // namespace testing_support
