#pragma once
// A picture read back from the GPU: RGBA bytes, top row first.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Color at(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    // Writes an opaque PNG; false (after logging why) when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;
};

}  // namespace engine
