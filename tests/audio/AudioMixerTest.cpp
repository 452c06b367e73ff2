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
    EXPECT_EQ(processed, samples);
}

TEST(SoftLimiterTest, KneeIsContinuousAndBounded) {
    EXPECT_EQ(SoftLimiter::shape(SoftLimiter::kKnee), SoftLimiter::kKnee);
    EXPECT_NEAR(SoftLimiter::shape(SoftLimiter::kKnee + 1e-3f), SoftLimiter::kKnee + 1e-3f, 1e-5f);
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
    mixer.stop(first);
    EXPECT_TRUE(mixer.isActive(second));
}

TEST(AudioMixerTest, ClipsAtOtherRatesPlayForTheirOwnLength) {
    AudioMixer mixer;
    auto slow = registerTone("test/22k", 1.0f, 440, 0.5f, 22050);
    const auto voice = mixer.start(slow, 0, {});
    mixer.advance(0.9);
    EXPECT_TRUE(mixer.isActive(voice));
    EXPECT_NEAR(mixer.position(voice), 0.9, 1e-3);
    mixer.advance(0.2);
    EXPECT_FALSE(mixer.isActive(voice));
}

TEST(AudioMixerTest, GainChangesGlideInsteadOfJumping) {
    AudioMixer mixer;
    std::vector<float> flat(4800, 0.5f);
    auto dc = std::make_shared<AudioClip>("test/flat", AudioMixer::kSampleRate, 1, flat);
    const auto voice = mixer.start(dc, 0, {0, 0, 1, true, false});
    std::vector<float> out(2 * 512);
    mixer.render(out.data(), 512);
    mixer.set(voice, {1, 1, 1, true, false});
    mixer.render(out.data(), 512);
    float largestStep = 0;
    for (int i = 2; i < 1024; i += 2) largestStep = std::max(largestStep, std::fabs(out[i] - out[i - 2]));
    EXPECT_LT(largestStep, 0.01f);
    EXPECT_NEAR(out.back(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
