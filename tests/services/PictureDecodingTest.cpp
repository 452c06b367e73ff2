/*
 * Checks the still-picture and GIF decoders against pictures encoded in memory, so no image files
 * are needed. The good cases encode known colours, decode them and read single RGBA bytes back;
 * the bad cases are table rows of bytes and limits that must make the decoder throw PictureError.
 * The two decoders also have to refuse each other's format: decodePicture is given a GIF,
 * decodeGif a PNG.
 */
#include <gtest/gtest.h>

#include "engine/services/GifDecoder.h"
#include "engine/services/PictureDecoder.h"
#include "tests/services/TestPictures.h"

namespace {

using namespace testing_support;

TEST(PictureDecoder, DecodesPngAndJpegToRgba) {
    const auto png = engine::decodePicture(pngOf(4, 3, {200, 10, 30}));
    ASSERT_EQ(png->width(), 4);
    ASSERT_EQ(png->height(), 3);
    EXPECT_EQ(png->pixels()[0], 200);
    EXPECT_EQ(png->pixels()[3], 255);
    const auto jpeg = engine::decodePicture(jpegOf(16, 8, {20, 200, 40}));
    EXPECT_EQ(jpeg->width(), 16);
    // JPEG is lossy, so the green channel only has to land within 6 of 200.
    EXPECT_NEAR(jpeg->pixels()[1], 200, 6);
}

TEST(PictureDecoder, RefusesWhatIsNotAWholePictureWithinTheLimits) {
    const Bytes png = pngOf(16, 16, {1, 2, 3});
    engine::PictureLimits small;
    small.maxWidth = small.maxHeight = 8;
    engine::PictureLimits tinyBudget;
    // A 16x16 RGBA picture takes 1024 bytes; this budget is 1023, one byte too few.
    tinyBudget.maxDecodedBytes = 16 * 16 * 4 - 1;
    const struct {
        const char* name;
        Bytes bytes;
        engine::PictureLimits limits;
    } cases[] = {
        {"empty", {}, {}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, {}},
        {"truncated", Bytes(png.begin(), png.begin() + png.size() / 2), {}},
        {"a GIF", gifOf(2, 2, {{{1, 2, 3}, 10, 2}}), {}},
        {"wider than allowed", png, small},
        {"over the decoded budget", png, tinyBudget},
    };
    for (const auto& c : cases) EXPECT_THROW(engine::decodePicture(c.bytes, c.limits), engine::PictureError) << c.name;
}

TEST(GifDecoder, ComposesFramesWithTheirDelays) {
    // Frame 2 paints only its left column; the right column keeps frame 1's colour.
    const auto frames = engine::decodeGif(gifOf(2, 1, {{{255, 0, 0}, 25, 2}, {{0, 0, 255}, 0, 1}}));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FLOAT_EQ(frames[0].seconds, 0.25f);
    EXPECT_FLOAT_EQ(frames[1].seconds, 0.1f);  // no delay given: browsers' 100 ms
    const std::uint8_t* second = frames[1].picture->pixels();
    EXPECT_EQ(second[2], 255);  // left: blue
    EXPECT_EQ(second[4], 255);  // right: still red
    // The right pixel's alpha (its bytes are 4 to 7): a transparent column in frame 2 must not
    // clear it.
    EXPECT_EQ(second[7], 255);
}

TEST(GifDecoder, RefusesBrokenOrOversizedGifs) {
    const Bytes gif = gifOf(8, 8, {{{1, 1, 1}, 10, 8}, {{2, 2, 2}, 10, 8}, {{3, 3, 3}, 10, 8}});
    engine::PictureLimits twoFrames;
    twoFrames.maxFrames = 2;
    engine::PictureLimits narrow;
    narrow.maxWidth = 4;
    engine::PictureLimits budget;
    // 320 bytes hold one 8x8 RGBA frame (256) but not two (512), so the refusal depends on
    // counting more than a single frame.
    budget.maxDecodedBytes = 8 * 8 * 5;
    const struct {
        const char* name;
        Bytes bytes;
        engine::PictureLimits limits;
    } cases[] = {
        {"empty", {}, {}},
        {"a PNG", pngOf(2, 2, {1, 1, 1}), {}},
        {"header only", Bytes(gif.begin(), gif.begin() + 13), {}},
        {"truncated in a frame", Bytes(gif.begin(), gif.end() - 8), {}},
        {"too many frames", gif, twoFrames},
        {"too wide", gif, narrow},
        {"over the decoded budget", gif, budget},
    };
    for (const auto& c : cases) EXPECT_THROW(engine::decodeGif(c.bytes, c.limits), engine::PictureError) << c.name;
}

}  // namespace
