/*
 * Paints each named surface texture from arithmetic alone and keeps the result for the rest of the
 * run. A request looks its name up in a fixed table, and the matching painter is then called once
 * per texel with u and v between 0 and 1. Painters build their patterns from a hashed lattice,
 * smoothed and layered into noise, so the same name gives the same picture on every run. The
 * finished images sit in a map guarded by a mutex, and callers receive pointers into it.
 */
#include "engine/render/GeneratedTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace engine {

namespace {

constexpr int kSize = 256;

// Value noise on a lattice that wraps every `period` cells, so the texture tiles.
float lattice(int x, int y, int period, std::uint32_t seed) {
    // The second modulo handles negative cells: with period 4, x = -1 gives -1, then 3, the last
    // cell of the tile.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    // Unsigned arithmetic may overflow here by design, as it wraps by definition and the wrapping
    // helps mix the bits.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps the low 16 bits, so the result runs from 0 to 1 with both ends possible.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Blends the four lattice values around the point. The corners at x0 + 1 and y0 + 1 wrap inside
// lattice, which is what joins the right edge to the left and the top to the bottom.
float noise(float u, float v, int period, std::uint32_t seed) {
    const float x = u * period, y = v * period;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // Smoothstep weights have zero slope at both ends of a cell, so the grid does not show as
    // creases.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
    const float c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Octaves from `period` cells upwards; 0..1.
float fractal(float u, float v, int period, int octaves, std::uint32_t seed) {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Doubling a whole period keeps it whole, so every octave still tiles; a changed seed
        // stops the octaves from lining up.
        sum += amplitude * noise(u, v, period << i, seed + static_cast<std::uint32_t>(i));
        total += amplitude;
        amplitude *= 0.5f;
    }
    // Three octaves add up to 0.875 of amplitude, so the division restores the full range. At
    // least one octave is needed, or this is 0 / 0.
    return sum / total;
}

struct Texel {
    float r, g, b, a = 0;
};
using Painter = std::function<Texel(float u, float v)>;

Texel grey(float value) { return {value, value, value}; }

Texel asphalt(float u, float v) {
    // Painters are sampled at texel centres, so u * kSize truncates to the column number and each
    // texel gets its own grain value.
    const float grain = lattice(static_cast<int>(u * kSize), static_cast<int>(v * kSize), kSize, 11);
    const float patches = fractal(u, v, 4, 3, 12);
    // About 7% of the texels become light stones and 5% dark pits.
    const float stones = grain > 0.93f ? 0.12f : (grain < 0.05f ? -0.1f : 0.0f);
    // Noise passes through 0.5 along thin winding contours; darkening only a narrow band around
    // that value draws them as cracks.
    const float cracks = std::fabs(fractal(u, v, 3, 4, 13) - 0.5f) < 0.005f ? -0.07f : 0.0f;
    return grey(0.5f + (grain - 0.5f) * 0.14f + (patches - 0.5f) * 0.22f + stones + cracks);
}

Texel concrete(float u, float v) {
    const float grain = lattice(static_cast<int>(u * kSize), static_cast<int>(v * kSize), kSize, 21);
    const float stains = fractal(u, v, 4, 4, 22);
    // Slab joints every quarter of the tile.
    const float du = std::fabs(std::fmod(u * 4, 1.0f) - 0.5f), dv = std::fabs(std::fmod(v * 4, 1.0f) - 0.5f);
    // The distance from a slab's middle reaches 0.5 at its edge. A slab is 64 texels wide, so only
    // its outermost texel (0.492) passes 0.49 and a joint is two texels across.
    const float joint = std::max(du, dv) > 0.49f ? -0.14f : 0.0f;
    return grey(0.52f + (grain - 0.5f) * 0.08f + (stains - 0.5f) * 0.16f + joint);
}

Texel kerb(float u, float v) {
    const float grain = lattice(static_cast<int>(u * kSize), static_cast<int>(v * kSize), kSize, 31);
    const float wear = fractal(u, v, 8, 3, 32);
    // Only wear above 0.6 darkens the stone, by 0.2 at most, so the rest stays even.
    return grey(0.52f + (grain - 0.5f) * 0.06f - std::max(wear - 0.6f, 0.0f) * 0.5f);
}

Texel grass(float u, float v) {
    const float blades = lattice(static_cast<int>(u * kSize), static_cast<int>(v * kSize), kSize, 41);
    const float clumps = fractal(u, v, 8, 3, 42);
    const float patches = fractal(u, v, 2, 3, 43);
    const float value = 0.5f + (blades - 0.5f) * 0.12f + (clumps - 0.5f) * 0.14f + (patches - 0.5f) * 0.16f;
    // Dry patches lean yellow, lush ones blue-green.
    const float dry = (patches - 0.5f) * 0.12f;
    // With patches at 0.7, dry is 0.024: red rises and blue falls by that much while green stays.
    return {value + dry, value, value - dry};
}

Texel sand(float u, float v) {
    const float grain = lattice(static_cast<int>(u * kSize), static_cast<int>(v * kSize), kSize, 51);
    // Twelve whole waves fit the tile, so the ripples meet at its edge; the noise bends them by
    // shifting the phase up to three waves.
    const float ripples = 0.5f + 0.5f * std::sin((v * 12 + fractal(u, v, 4, 2, 52) * 3) * 6.2831853f);
    const float drifts = fractal(u, v, 2, 3, 53);
    return grey(0.5f + (grain - 0.5f) * 0.1f + (ripples - 0.5f) * 0.06f + (drifts - 0.5f) * 0.18f);
}

// Soft drifts with the odd sparkling crystal: bright, low in contrast, no pattern that reads as water.
Texel snow(float u, float v) {
    const float crystals = lattice(static_cast<int>(u * kSize), static_cast<int>(v * kSize), kSize, 81);
    const float drifts = fractal(u, v, 3, 4, 82);
    return grey(0.5f + (drifts - 0.5f) * 0.1f + (crystals > 0.97f ? 0.06f : 0.0f) + (crystals - 0.5f) * 0.03f);
}

// Two storeys of two bays per tile: rendered wall with a floor band, recessed panes with frames.
Texel facade(float u, float v) {
    const float grain = lattice(static_cast<int>(u * kSize), static_cast<int>(v * kSize), kSize, 61);
    const float weather = fractal(u, v, 4, 3, 62);
    const float bayU = std::fmod(u * 2, 1.0f), floorV = std::fmod(v * 2, 1.0f);
    const int bay = static_cast<int>(u * 2), storey = static_cast<int>(v * 2);
    const bool pane = bayU > 0.2f && bayU < 0.8f && floorV > 0.3f && floorV < 0.85f;
    // The frame is the 0.03 margin left around the pane, so the pane test has to come first.
    const bool frame = !pane && bayU > 0.17f && bayU < 0.83f && floorV > 0.27f && floorV < 0.88f;
    const float band = floorV < 0.06f ? -0.1f : 0.0f;
    if (pane) {
        // Period 2 matches the two bays and two storeys, giving each window one value, so a whole
        // pane is lit or dark together.
        const bool lit = lattice(bay, storey, 2, 63) > 0.7f;
        const float glass = 0.28f + 0.1f * floorV;
        return {glass * 0.85f, glass * 0.95f, glass * 1.15f, lit ? 1.0f : 0.5f};
    }
    if (frame) return grey(0.75f);
    return grey(0.52f + (grain - 0.5f) * 0.07f + (weather - 0.5f) * 0.14f + band);
}

// Window bands cut into panes by mullions, some of them lit after dark.
Texel windows(float u, float v) {
    const float paneU = std::fmod(u * 4, 1.0f);
    const int pane = static_cast<int>(u * 4), row = static_cast<int>(v * 2);
    // The first four of a pane's 64 texels form the mullion; grey leaves alpha at 0, so it counts
    // as wall.
    if (paneU < 0.06f) return grey(0.8f);
    const float sheen = 0.45f + 0.2f * std::fmod(v * 2, 1.0f);
    return {sheen, sheen, sheen * 1.1f, lattice(pane, row, 4, 71) > 0.7f ? 1.0f : 0.5f};
}

struct Entry {
    const char* name;
    Painter paint;
    bool wallsOnly;
};

const std::array<Entry, 8>& entries() {
    static const std::array<Entry, 8> table{{{"asphalt", asphalt, false},
                                             {"concrete", concrete, false},
                                             {"kerb", kerb, false},
                                             {"grass", grass, false},
                                             {"sand", sand, false},
                                             {"snow", snow, false},
                                             {"facade", facade, true},
                                             {"windows", windows, true}}};
    return table;
}

// The pointer refers to the static table and stays valid for the whole run.
const Entry* find(std::string_view name) {
    for (const Entry& e : entries())
        if (name == e.name) return &e;
    return nullptr;
}

// Clamps first, as painters may leave 0..1, then rounds to nearest: 0.5 becomes 128 and 1 becomes
// 255.
std::uint8_t byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

TextureImage paint(const Entry& entry) {
    TextureImage image;
    image.size = kSize;
    image.wallsOnly = entry.wallsOnly;
    image.rgba.resize(static_cast<std::size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Texel t = entry.paint((x + 0.5f) / kSize, (y + 0.5f) / kSize);
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
            out[0] = byte(t.r);
            out[1] = byte(t.g);
            out[2] = byte(t.b);
            out[3] = byte(t.a);
        }
    return image;
}

}  // namespace

bool isGeneratedTexture(std::string_view name) { return find(name) != nullptr; }

// Written by hand in the order of the table, so a new entry has to be added here too.
const char* generatedTextureNames() { return "asphalt, concrete, kerb, grass, sand, snow, facade, windows"; }

const TextureImage* generatedTexture(std::string_view name) {
    const Entry* entry = find(name);
    if (!entry) return nullptr;
    // Renderers on two engines' threads may ask at once.
    static std::mutex mutex;
    // Map nodes do not move when others are inserted and nothing is erased, so returned pointers
    // stay valid after the lock is released.
    static std::map<std::string, TextureImage, std::less<>> painted;
    std::lock_guard lock(mutex);
    auto it = painted.find(name);
    // Painting happens under the lock, so a second caller waits for the image instead of painting
    // it again.
    if (it == painted.end()) it = painted.emplace(std::string(name), paint(*entry)).first;
    return &it->second;
}

}  // namespace engine
