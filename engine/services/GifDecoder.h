#pragma once
// Decodes an animated GIF into whole RGBA frames (each frame composed over the ones before it, as the
// disposal methods say) with their display times.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/services/PictureLimits.h"
#include "engine/ui/UiPicture.h"

namespace engine {

struct GifFrame {
    std::shared_ptr<UiPicture> picture;
    float seconds = 0.1f;
};

// Throws PictureError for anything that is not a whole, decodable GIF within the limits.
std::vector<GifFrame> decodeGif(const std::vector<std::uint8_t>& bytes, const PictureLimits& limits = {});

}  // namespace engine
