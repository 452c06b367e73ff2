#include "engine/render/Picture.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

bool Picture::savePng(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0) {
        log::error("cannot save an empty picture to " + file.string());
        return false;
    }
    // Blending leaves alpha below 1 where glass was drawn; the saved picture is what the screen shows.
    std::vector<std::uint8_t> opaque = rgba;
    for (std::size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
    if (!stbi_write_png(file.c_str(), width, height, 4, opaque.data(), width * 4)) {
        log::error("cannot write the picture to " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
