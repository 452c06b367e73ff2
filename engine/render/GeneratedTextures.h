#pragma once
// Surface textures painted by code when first asked for, so the game ships no picture files:
// "asphalt", "concrete", "kerb", "grass", "sand", "snow", "facade" and "windows". Every texture tiles. The
// colour channels are a detail pattern around mid-grey that multiplies a material's colour (so
// content keeps choosing the colour, snow twins included); alpha marks window panes (0 wall, 0.5 a
// dark pane, 1 a pane that lights up at dusk and in the rain).
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct TextureImage {
    int size = 0;                      // square, size x size
    std::vector<std::uint8_t> rgba;    // rows bottom first, as GL reads them
    bool wallsOnly = false;            // painted on vertical faces only (a facade has no windows on its roof)
};

bool isGeneratedTexture(std::string_view name);
// The names, for error messages.
const char* generatedTextureNames();
// Painted once per run and kept; null for an unknown name.
const TextureImage* generatedTexture(std::string_view name);

}  // namespace engine
