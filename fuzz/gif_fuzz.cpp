// Arbitrary bytes as a downloaded animated GIF: decoded within the limits, or refused cleanly.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/services/GifDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PictureLimits limits;
    limits.maxWidth = limits.maxHeight = 1024;
    limits.maxFrames = 64;
    limits.maxDecodedBytes = 32u << 20;
    try {
        engine::decodeGif(std::vector<std::uint8_t>(data, data + size), limits);
    } catch (const engine::PictureError&) {
    }
    return 0;
}
