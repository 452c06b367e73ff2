// Arbitrary bytes as a downloaded PNG or JPEG: decoded within the limits, or refused cleanly.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/services/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PictureLimits limits;
    limits.maxWidth = limits.maxHeight = 1024;
    limits.maxDecodedBytes = 16u << 20;
    try {
        engine::decodePicture(std::vector<std::uint8_t>(data, data + size), limits);
    } catch (const engine::PictureError&) {
    }
    return 0;
}
