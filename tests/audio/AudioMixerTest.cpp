/*
 * Tests the limiter and the voice mixer without a scene or a device. The limiter is checked on raw
 * samples and behind an overloaded mix. The mixer tests start voices on a local AudioMixer, move
 * its clock with render or advance, and then look at voice state, position or the output buffer.
 * Output is interleaved stereo, so a buffer holds two floats for each frame rendered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftLimiter.h"

namespace engine::test {
namespace {

float peak(const std::vector<float>& samples) {
    float p = 0;
    for (float s : samples) p = std::max(p, std::fabs(s));
    return p;
}

TEST(SoftLimiterTest, KeepsAnyMixInsideFullScale) {
    AudioMixer mixer;
    auto loud = registerTone("test/loud", 0.5f, 110, 1.0f);
    // The parameters are two gains, then pitch, loop and paused. Start offsets run from 0 to 6.3
    // ms against a tone period of about 9.1 ms, so the full-scale tones do not cancel and their
    // sum lies far above 1 before limiting.
    for (int i = 0; i < 64; ++i) mixer.start(loud, 0.0001 * i, {1, 1, 1, true, false});
    std::vector<float> out(9600);
    for (int block = 0; block < 10; ++block) {
        mixer.render(out.data(), 4800);
        EXPECT_LT(peak(out), 1.0f);
    }
    EXPECT_GT(rms(out), 0.5f);  // limited, not muted
}

TEST(SoftLimiterTest, QuietMaterialPassesUnchanged) {
    SoftLimiter limiter(AudioMixer::kSampleRate);
    std::vector<float> samples(2000);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.7f * std::sin(0.01f * static_cast<float>(i));
    std::vector<float> processed = samples;
    limiter.process(processed.data(), 1000);
    // The comparison is exact, so at a peak of 0.7 the limiter may not even leave a rounding
    // error. The 1000 given to process counts stereo frames, hence the 2000 samples.
    EXPECT_EQ(processed, samples);
}

TEST(SoftLimiterTest, KneeIsContinuousAndBounded) {
    EXPECT_EQ(SoftLimiter::shape(SoftLimiter::kKnee), SoftLimiter::kKnee);
    // For a step of 1e-3 past the knee the curve may stray from the input by 1e-5, so its slope
    // there stays within about one percent of 1 and the knee has no audible corner.
    EXPECT_NEAR(SoftLimiter::shape(SoftLimiter::kKnee + 1e-3f), SoftLimiter::kKnee + 1e-3f, 1e-5f);
    // Even 1e6 must stay strictly below 1 in float, so the curve may not round up to full scale.
    for (float x : {0.9f, 1.0f, 2.0f, 1e6f}) {
        EXPECT_LT(SoftLimiter::shape(x), 1.0f);
        EXPECT_GT(SoftLimiter::shape(x), SoftLimiter::kKnee);
        EXPECT_EQ(SoftLimiter::shape(-x), -SoftLimiter::shape(x));
    }
}

TEST(AudioMixerTest, StaleVoiceIdsNeverReachANewerVoice) {
    AudioMixer mixer;
    auto tone = registerTone("test/short", 0.1f);
    const auto first = mixer.start(tone, 0, {});
    mixer.stop(first);
    const auto second = mixer.start(tone, 0, {});
    EXPECT_NE(first, second);
    EXPECT_FALSE(mixer.isActive(first));
    // An id outlives its voice. Stopping with the old one again must do nothing, even if the
    // second voice took over the place of the first.
    mixer.stop(first);
    EXPECT_TRUE(mixer.isActive(second));
}

TEST(AudioMixerTest, ClipsAtOtherRatesPlayForTheirOwnLength) {
    AudioMixer mixer;
    auto slow = registerTone("test/22k", 1.0f, 440, 0.5f, 22050);
    const auto voice = mixer.start(slow, 0, {});
    mixer.advance(0.9);
    EXPECT_TRUE(mixer.isActive(voice));
    // Position counts seconds of the clip, whatever its sample rate. At 0.9 s the clip still runs;
    // at 0.9 + 0.2 = 1.1 s it is past its 1 s end.
    EXPECT_NEAR(mixer.position(voice), 0.9, 1e-3);
    mixer.advance(0.2);
    EXPECT_FALSE(mixer.isActive(voice));
}

TEST(AudioMixerTest, GainChangesGlideInsteadOfJumping) {
    AudioMixer mixer;
    std::vector<float> flat(4800, 0.5f);
    // With a constant clip, a change in the output can only come from the gain.
    auto dc = std::make_shared<AudioClip>("test/flat", AudioMixer::kSampleRate, 1, flat);
    const auto voice = mixer.start(dc, 0, {0, 0, 1, true, false});
    std::vector<float> out(2 * 512);
    mixer.render(out.data(), 512);
    mixer.set(voice, {1, 1, 1, true, false});
    mixer.render(out.data(), 512);
    float largestStep = 0;
    // Steps of two compare left samples with left samples. Going from 0 to 0.5 in steps below 0.01
    // takes more than 50 frames, and the last sample shows that the glide is over within the 512
    // rendered.
    for (int i = 2; i < 1024; i += 2) largestStep = std::max(largestStep, std::fabs(out[i] - out[i - 2]));
    EXPECT_LT(largestStep, 0.01f);
    EXPECT_NEAR(out.back(), 0.5f, 1e-4f);
}

// Keeping time by arithmetic must agree with mixing: the same voices alive at the same positions.
TEST(AudioMixerTest, AdvancingByArithmeticMatchesMixing) {
    struct Case {
        const char* what;
        VoiceParameters parameters;
        double startSeconds;
        bool stopAfterFirstStep;
    };
    const Case cases[] = {
        {"one-shot that ends", {1, 1, 1, false, false}, 0.2, false},
        {"loop that wraps", {0.5f, 0.8f, 1, true, false}, 0.9, false},
        {"pitched up", {1, 1, 1.7f, false, false}, 0, false},
        {"paused", {1, 1, 1, false, true}, 0.1, false},
        {"stopped: fades out", {1, 1, 1, true, false}, 0, true},
    };
    auto tone = registerTone("test/arithmetic", 0.5f, 220, 0.5f, 22050);
    std::vector<float> out(2 * 1024);
    for (const Case& c : cases) {
        AudioMixer arithmetic, mixing;
        mixing.setMixWhileAdvancing(true);
        const auto a = arithmetic.start(tone, c.startSeconds, c.parameters);
        const auto m = mixing.start(tone, c.startSeconds, c.parameters);
        // Forty steps of 1/60 s make about 0.67 s, longer than the 0.5 s tone. The one-shot begun
        // at 0.2 s ends after 0.3 s and the one at pitch 1.7 after about 0.29 s, so both mixers
        // must drop them at the same step.
        for (int step = 0; step < 40; ++step) {
            arithmetic.advance(1.0 / 60);
            mixing.advance(1.0 / 60);
            if (step == 0 && c.stopAfterFirstStep) {
                arithmetic.stop(a);
                mixing.stop(m);
            }
            ASSERT_EQ(arithmetic.isActive(a), mixing.isActive(m)) << c.what << " step " << step;
            ASSERT_NEAR(arithmetic.position(a), mixing.position(m), 1e-6) << c.what << " step " << step;
            ASSERT_EQ(arithmetic.activeVoiceCount(), mixing.activeVoiceCount()) << c.what;
        }
        // A fading voice leaves the mix in both, so a later render sounds the same.
        arithmetic.render(out.data(), 1024);
        std::vector<float> heard = out;
        mixing.render(out.data(), 1024);
        EXPECT_NEAR(rms(heard), rms(out), 1e-3f) << c.what;
    }
}

}  // namespace
}  // namespace engine::test
