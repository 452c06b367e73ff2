#pragma once
// What a downloaded picture may cost once decoded, so a decompression bomb or a lying header fails
// cleanly instead of exhausting memory.
#include <cstddef>
#include <stdexcept>

namespace engine {

struct PictureLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    int maxFrames = 300;
    std::size_t maxDecodedBytes = 128u * 1024 * 1024;
};

// A picture that cannot be decoded or is beyond the limits; the message says which.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
