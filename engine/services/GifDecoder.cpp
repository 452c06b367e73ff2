/*
 * Decodes a GIF held in memory into full-canvas RGBA pictures using giflib. decodeGif opens the
 * bytes through a read callback, and GifReader walks the records: an extension may set the control
 * block for the next image, and an image is painted onto a canvas shared by all frames. Each frame
 * goes through the same order: check sizes, read indices, paint, store the picture, then dispose,
 * which prepares the canvas for the following frame. Any failure throws and discards the frames
 * decoded so far.
 */
#include "engine/services/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {
namespace {

// Browsers show frames that ask for less than 20 ms for 100 ms; so do we.
constexpr float kDefaultFrameSeconds = 0.1f;

struct MemorySource {
    const std::vector<std::uint8_t>* bytes;
    std::size_t offset = 0;
};

// giflib's read callback. Near the end it returns fewer bytes than wanted, which giflib treats as
// a read error, so a truncated file ends in an exception rather than a read past the buffer.
int readFromMemory(GifFileType* gif, GifByteType* out, int wanted) {
    auto& source = *static_cast<MemorySource*>(gif->UserData);
    const std::size_t left = source.bytes->size() - source.offset;
    const std::size_t count = std::min(left, static_cast<std::size_t>(std::max(wanted, 0)));
    if (count == 0) return 0;  // an empty input has no bytes to copy from
    std::memcpy(out, source.bytes->data() + source.offset, count);
    source.offset += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void fail(const GifFileType* gif, const std::string& what) {
    // GifErrorString returns null for codes it doesn't know, and a null pointer must not reach
    // std::string.
    const char* reason = gif ? GifErrorString(gif->Error) : nullptr;
    throw PictureError("damaged GIF (" + what + (reason ? std::string(": ") + reason : std::string()) + ")");
}

// Decodes GIFs one record at a time so every size is checked before memory is spent on it.
class GifReader {
public:
    GifReader(GifFileType* gif, const PictureLimits& limits) : gif_(gif), limits_(limits) {
        width_ = gif->SWidth;
        height_ = gif->SHeight;
        if (width_ <= 0 || height_ <= 0 || width_ > limits.maxWidth || height_ > limits.maxHeight)
            throw PictureError("a GIF of " + std::to_string(width_) + " x " + std::to_string(height_) + " is beyond the limits");
        // All zeros means fully transparent, so areas that no frame paints stay see-through.
        canvas_.assign(canvasBytes(), 0);
    }

    std::vector<GifFrame> read() {
        for (;;) {
            GifRecordType record = UNDEFINED_RECORD_TYPE;
            // A file that stops before its terminator record fails here, even when its frames were
            // complete.
            if (DGifGetRecordType(gif_, &record) == GIF_ERROR) fail(gif_, "record");
            if (record == TERMINATE_RECORD_TYPE) break;
            if (record == EXTENSION_RECORD_TYPE) readExtension();
            else if (record == IMAGE_DESC_RECORD_TYPE) readFrame();
        }
        if (frames_.empty()) throw PictureError("a GIF without frames");
        return std::move(frames_);
    }

private:
    std::size_t canvasBytes() const { return static_cast<std::size_t>(width_) * height_ * 4; }

    // The total grows over the whole file and is never reduced, so many small frames are limited
    // just as one huge frame is.
    void spend(std::size_t bytes) {
        spent_ += bytes;
        if (spent_ > limits_.maxDecodedBytes) throw PictureError("the GIF decodes to more than the limit");
    }

    void readExtension() {
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif_, &code, &block) == GIF_ERROR) fail(gif_, "extension");
        // The block's first byte is its length, and the control data needs four bytes after it.
        // The result stays in control_ until the next image uses it.
        if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) DGifExtensionToGCB(block[0], block + 1, &control_);
        // The remaining sub-blocks must be read even when unused, or the next record would be
        // looked for in the middle of this extension.
        while (block) {
            if (DGifGetExtensionNext(gif_, &block) == GIF_ERROR) fail(gif_, "extension");
        }
    }

    void readFrame() {
        if (static_cast<int>(frames_.size()) >= limits_.maxFrames) throw PictureError("the GIF has too many frames");
        if (DGifGetImageDesc(gif_) == GIF_ERROR) fail(gif_, "frame header");
        const GifImageDesc& frame = gif_->Image;
        if (frame.Width <= 0 || frame.Height <= 0 || frame.Width > limits_.maxWidth || frame.Height > limits_.maxHeight)
            throw PictureError("a GIF frame beyond the limits");
        const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif_->SColorMap;
        if (!colours) throw PictureError("a GIF frame without a colour table");
        // Counts one byte per index plus four per canvas pixel, before either is allocated for
        // this frame. A 100 x 50 frame on a canvas of that size costs 5000 + 20000 = 25000 bytes.
        spend(static_cast<std::size_t>(frame.Width) * frame.Height + canvasBytes());

        std::vector<GifPixelType> indices(static_cast<std::size_t>(frame.Width) * frame.Height);
        readIndices(frame, indices);
        // The copy has to be taken before painting, and only this disposal mode pays for it.
        const std::vector<std::uint8_t> before = control_.DisposalMode == DISPOSE_PREVIOUS ? canvas_ : std::vector<std::uint8_t>{};
        paint(frame, *colours, indices);
        // Delays are in hundredths of a second: 5 gives 0.05 s, while 0 and 1 fall back to the
        // default.
        const float seconds = control_.DelayTime >= 2 ? control_.DelayTime / 100.0f : kDefaultFrameSeconds;
        frames_.push_back({std::make_shared<UiPicture>(width_, height_, canvas_), seconds});
        dispose(frame, before);
        // A control block applies to one image only. Without the reset, a later frame lacking its
        // own would inherit this one's delay, transparency and disposal.
        control_ = GraphicsControlBlock{0, false, 0, NO_TRANSPARENT_COLOR};
    }

    void readIndices(const GifImageDesc& frame, std::vector<GifPixelType>& indices) {
        auto line = [&](int row) {
            if (DGifGetLine(gif_, indices.data() + static_cast<std::size_t>(row) * frame.Width, frame.Width) == GIF_ERROR)
                fail(gif_, "pixels");
        };
        if (!frame.Interlace) {
            for (int row = 0; row < frame.Height; ++row) line(row);
            return;
        }
        // Interlaced rows arrive in four passes. For a height of 10 they are 0 and 8, then 4, then
        // 2 and 6, then 1, 3, 5, 7 and 9.
        constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int row = kStart[pass]; row < frame.Height; row += kStep[pass]) line(row);
    }

    // A frame may lie partly or wholly outside the canvas; those pixels are skipped, though their
    // indices have been read.
    void paint(const GifImageDesc& frame, const ColorMapObject& colours, const std::vector<GifPixelType>& indices) {
        for (int y = 0; y < frame.Height; ++y) {
            const int canvasY = frame.Top + y;
            if (canvasY < 0 || canvasY >= height_) continue;
            for (int x = 0; x < frame.Width; ++x) {
                const int canvasX = frame.Left + x;
                if (canvasX < 0 || canvasX >= width_) continue;
                const int index = indices[static_cast<std::size_t>(y) * frame.Width + x];
                // Skipping leaves what earlier frames put there, which is how a frame can update
                // only part of the picture. Indices beyond the colour table are treated the same
                // way.
                if (index == control_.TransparentColor || index >= colours.ColorCount) continue;
                const GifColorType& colour = colours.Colors[index];
                std::uint8_t* pixel = &canvas_[(static_cast<std::size_t>(canvasY) * width_ + canvasX) * 4];
                pixel[0] = colour.Red;
                pixel[1] = colour.Green;
                pixel[2] = colour.Blue;
                pixel[3] = 255;
            }
        }
    }

    void dispose(const GifImageDesc& frame, const std::vector<std::uint8_t>& before) {
        if (control_.DisposalMode == DISPOSE_PREVIOUS && !before.empty()) {
            canvas_ = before;
        } else if (control_.DisposalMode == DISPOSE_BACKGROUND) {
            // Clears the frame's rectangle, clipped to the canvas, to transparent rather than to
            // the file's background colour.
            for (int y = std::max(frame.Top, 0); y < std::min(frame.Top + frame.Height, height_); ++y)
                for (int x = std::max(frame.Left, 0); x < std::min(frame.Left + frame.Width, width_); ++x)
                    std::memset(&canvas_[(static_cast<std::size_t>(y) * width_ + x) * 4], 0, 4);
        }
    }

    GifFileType* gif_;
    const PictureLimits& limits_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> canvas_;
    std::vector<GifFrame> frames_;
    GraphicsControlBlock control_{0, false, 0, NO_TRANSPARENT_COLOR};
    std::size_t spent_ = 0;
};

}  // namespace

std::vector<GifFrame> decodeGif(const std::vector<std::uint8_t>& bytes, const PictureLimits& limits) {
    // giflib keeps a pointer to this source, so it is declared before the handle and outlives it.
    MemorySource source{&bytes};
    int error = 0;
    GifHandle gif(DGifOpen(&source, readFromMemory, &error));
    if (!gif) {
        const char* reason = GifErrorString(error);
        throw PictureError(std::string("not a GIF") + (reason ? std::string(" (") + reason + ")" : std::string()));
    }
    return GifReader(gif.get(), limits).read();
}

}  // namespace engine
