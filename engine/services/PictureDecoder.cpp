/*
 * Turns file bytes into RGBA pixels in stages, cheapest check first: the signature, the file
 * length, the size stated in the header, and only then the full decode. Each failed stage throws
 * PictureError, so a returned picture has passed them all.
 */
#include "engine/services/PictureDecoder.h"

#include <stb_image.h>

#include <climits>
#include <string>

namespace engine {
namespace {

bool startsWith(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> signature) {
    if (bytes.size() < signature.size()) return false;
    std::size_t i = 0;
    for (std::uint8_t byte : signature)
        if (bytes[i++] != byte) return false;
    return true;
}

bool isPngOrJpeg(const std::vector<std::uint8_t>& bytes) {
    return startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}) || startsWith(bytes, {0xff, 0xd8, 0xff});
}

}  // namespace

std::shared_ptr<UiPicture> decodePicture(const std::vector<std::uint8_t>& bytes, const PictureLimits& limits) {
    // stb_image also reads other formats, so the signature test is what narrows the input to these
    // two.
    if (!isPngOrJpeg(bytes)) throw PictureError("not a PNG or JPEG picture");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw PictureError("the picture file is too large");
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so the limits below are applied before any pixel memory is allocated.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        throw PictureError(std::string("damaged picture (") + stbi_failure_reason() + ")");
    // Four bytes a pixel, as the decode below asks for: 4096 x 4096 gives 67,108,864 bytes, within
    // the default 128 MiB.
    const std::size_t decoded = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight || decoded > limits.maxDecodedBytes)
        throw PictureError("a picture of " + std::to_string(width) + " x " + std::to_string(height) + " is beyond the limits");
    int w = 0, h = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!pixels) throw PictureError(std::string("damaged picture (") + stbi_failure_reason() + ")");
    // The copy below reads decoded bytes, a count taken from the header's size, so the decoded
    // size has to match it.
    if (w != width || h != height) {
        stbi_image_free(pixels);
        throw PictureError("damaged picture (its size changed while decoding)");
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + decoded);
    stbi_image_free(pixels);
    return std::make_shared<UiPicture>(width, height, std::move(rgba));
}

}  // namespace engine
