#pragma once
// A linear RGBA colour with float channels, normally 0..1.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/MathUtil.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 1, 0, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; nothing for anything else.
    static std::optional<Color> fromHex(std::string_view text);
    // "#RRGGBBAA" in upper case, channels clamped to 0..1, so fromHex(c.toHex()) round-trips.
    std::string toHex() const;

    bool operator==(const Color&) const = default;
};

inline Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
inline Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
inline Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
inline Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
inline Color operator*(float s, Color c) { return c * s; }
inline Color lerp(Color x, Color y, float t) { return x + (y - x) * clamp01(t); }

}  // namespace engine
