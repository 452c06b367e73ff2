/*
 * Encodes single-colour PNG and JPEG pictures and small GIF animations into byte vectors. Both
 * encoder libraries hand over their output piece by piece through a callback whose user pointer is
 * the result vector, and append() collects the pieces for both. The GIF calls must keep their
 * order: version, screen, then control block, descriptor and rows for each frame, then close.
 */
#include "tests/services/TestPictures.h"

#include <gif_lib.h>
#include <stb_image_write.h>

#include <stdexcept>

namespace testing_support {
namespace {

void append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

std::vector<std::uint8_t> filled(int width, int height, Rgb colour) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), colour.begin(), colour.end());
    return rgb;
}

// giflib takes a returned count other than `size` as a failed write.
int writeToBytes(GifFileType* gif, const GifByteType* data, int size) {
    append(gif->UserData, const_cast<GifByteType*>(data), size);
    return size;
}

}  // namespace

Bytes pngOf(int width, int height, Rgb colour) {
    Bytes out;
    const auto rgb = filled(width, height, colour);
    stbi_write_png_to_func(append, &out, width, height, 3, rgb.data(), width * 3);
    return out;
}

Bytes jpegOf(int width, int height, Rgb colour) {
    Bytes out;
    const auto rgb = filled(width, height, colour);
    stbi_write_jpg_to_func(append, &out, width, height, 3, rgb.data(), 95);
    return out;
}

Bytes gifOf(int width, int height, const std::vector<TestGifFrame>& frames) {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, writeToBytes, &error);
    if (!gif) throw std::runtime_error("cannot start a GIF");
    // Index 0 is transparent, 1.. the frames' colours.
    GifColorType colours[8] = {};
    for (std::size_t i = 0; i < frames.size() && i < 7; ++i) colours[i + 1] = {frames[i].colour[0], frames[i].colour[1], frames[i].colour[2]};
    ColorMapObject* map = GifMakeMapObject(8, colours);
    // The graphics control extension below belongs to GIF89a, and the version is written out with
    // the screen descriptor, so it is set first.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 3, 0, map);
    std::vector<GifPixelType> line(width);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        // The last 0 is the transparent index; unspecified disposal leaves the previous frame
        // showing through it.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, frames[f].delayCentiseconds, 0};
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
        EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
        for (int y = 0; y < height; ++y) {
            // With width 2, the second frame (f = 1) and paintedColumns 1, the row is {2, 0}.
            for (int x = 0; x < width; ++x) line[x] = x < frames[f].paintedColumns ? static_cast<GifPixelType>(f + 1) : 0;
            EGifPutLine(gif, line.data(), width);
        }
    }
    EGifCloseFile(gif, &error);
    // giflib made its own copy for the screen descriptor, so this map is freed here.
    GifFreeMapObject(map);
    return out;
}

}  // namespace testing_support
