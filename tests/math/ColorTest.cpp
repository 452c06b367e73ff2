/*
 * Checks parsing colours from hex text, writing them back and doing arithmetic on them. Parsing
 * gives an optional-like result that is tested before use, and malformed text gives an empty one.
 * Writing clamps each channel to a byte, while sums and differences leave channels, alpha
 * included, unclamped.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"

namespace engine {
namespace {

struct HexCase {
    const char* text;
    Color expected;
};

TEST(Color, ParsesHexWithAndWithoutAlpha) {
    // Six digits imply alpha 1. Each pair is divided by 255: 80 is 128 / 255, and 33 is 51 / 255 =
    // 0.2. Upper and lower case may mix.
    const HexCase cases[] = {
        {"#FF0000", Color::red()},
        {"#ffffff", Color::white()},
        {"#00FF0080", {0, 1, 0, 128 / 255.0f}},
        {"#00000000", Color::clear()},
        {"#3366cC", {0.2f, 0.4f, 0.8f, 1}},
    };
    for (const auto& c : cases) {
        const auto parsed = Color::fromHex(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_FLOAT_EQ(parsed->r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(parsed->g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(parsed->b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(parsed->a, c.expected.a) << c.text;
    }
}

TEST(Color, RejectsMalformedHex) {
    // Length alone does not decide: "#FF 000" and "#FF0000-1" have the valid lengths 7 and 9 but
    // contain characters that are not hex digits.
    for (const char* text : {"", "#", "FF0000", "#FF000", "#FF00000", "#FF0000FF0", "#GG0000", " #FF0000", "#FF 000",
                             "#FF0000-1", "red"}) {
        EXPECT_FALSE(Color::fromHex(text)) << '"' << text << '"';
    }
}

TEST(Color, ToHexRoundTripsAndClamps) {
    EXPECT_EQ(Color::red().toHex(), "#FF0000FF");
    // 2 clamps to FF, -1 to 00, and 0.5 * 255 = 127.5 rounds up to 128, which is 80.
    EXPECT_EQ((Color{2, -1, 0.5f, 1}).toHex(), "#FF0080FF");
    // These channels are whole bytes (51, 102, 153, 204), so the trip through text loses nothing.
    const Color c{0.2f, 0.4f, 0.6f, 0.8f};
    const auto back = Color::fromHex(c.toHex());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, c);
}

TEST(Color, Arithmetic) {
    const Color mid = lerp(Color::black(), Color::white(), 0.5f);
    EXPECT_EQ(mid, Color::gray());
    // The factor 4 is clamped to 1.
    EXPECT_EQ(lerp(Color::black(), Color::white(), 4), Color::white());
    // Alpha is added like the other channels: 1 + 1 = 2.
    EXPECT_EQ(Color::red() + Color::green(), (Color{1, 1, 0, 2}));
    EXPECT_EQ(Color::white() - Color::red(), (Color{0, 1, 1, 0}));
    EXPECT_EQ(Color::yellow() * Color::cyan(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(0.5f * Color::white(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine
