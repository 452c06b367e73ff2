#include "game/sounds/WeatherSounds.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipFinishing.h"
#include "engine/audio/SeamlessLoop.h"
#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/Biquad.h"
#include "engine/audio/SynthNoise.h"

namespace sounds {

using namespace engine;

namespace {
constexpr int kRate = AudioMixer::kSampleRate;
constexpr float kRateF = static_cast<float>(kRate);
constexpr float kTwoPi = 2.0f * static_cast<float>(M_PI);
constexpr int kRainFrames = 1 << 18;  // 5.5 s: long enough that the repeat goes unnoticed

// Single drops hitting nearby surfaces: tiny pings, spread over the loop and wrapping round its end.
void addDrops(std::vector<float>& out, SynthNoise& random) {
    const int n = static_cast<int>(out.size());
    const int drops = 700;
    for (int d = 0; d < drops; ++d) {
        const int start = random.below(n);
        const float hz = 1800 + 4200 * random.unit();
        const float gain = 0.05f + 0.25f * random.unit() * random.unit();
        const int length = static_cast<int>(0.02f * kRateF);
        for (int i = 0; i < length; ++i) {
            const float t = static_cast<float>(i) / kRateF;
            out[static_cast<std::size_t>((start + i) % n)] += gain * std::exp(-t / 0.003f) * std::sin(kTwoPi * hz * t);
        }
    }
}
}  // namespace

std::shared_ptr<AudioClip> synthesiseRain() {
    // A steady wash: noise with its energy between a few hundred hertz and eight kilohertz, softly tilted.
    std::vector<float> loop = loopingNoise(kRainFrames, kRateF, 404, [](float hz) {
        return smoothStep(150, 600, hz) * (1.0f - smoothStep(7000, 14000, hz)) / std::pow(hz / 1000.0f, 0.35f);
    });
    normaliseRms(loop, 0.12f);
    SynthNoise random(405);
    addDrops(loop, random);
    normaliseRms(loop, 0.15f);
    return finishedClip("Rain", kRate, 1, std::move(loop));
}

std::shared_ptr<AudioClip> synthesiseThunder() {
    // A sharp crack, then a rumble that rolls in several swells as the sound arrives from further away.
    const float seconds = 7.0f;
    std::vector<float> out(static_cast<std::size_t>(seconds * kRateF), 0.0f);
    SynthNoise noise(505);
    Biquad crack(Biquad::Kind::HighPass, 900, 0.7f, kRateF);
    Biquad rumble(Biquad::Kind::LowPass, 140, 0.9f, kRateF);
    Biquad growl(Biquad::Kind::BandPass, 320, 0.8f, kRateF);
    const float swells[][3] = {{0.35f, 0.25f, 1.0f}, {1.1f, 0.45f, 0.8f}, {2.0f, 0.6f, 0.6f}, {3.3f, 0.9f, 0.4f}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRateF;
        const float white = noise.next();
        float roll = 0;
        for (const auto& swell : swells) roll += swell[2] * std::exp(-0.5f * std::pow((t - swell[0]) / swell[1], 2.0f));
        const float tail = std::exp(-t / 2.2f) * (1.0f - smoothStep(5.5f, 7.0f, t));
        const float crackLevel = attackDecay(t - 0.05f, 0.004f, 0.12f);
        out[i] = 0.5f * crackLevel * crack.process(white) + (roll + 0.3f) * tail * (3.0f * rumble.process(white) + 0.6f * growl.process(white));
    }
    normalisePeak(out, 0.85f);
    fadeEdges(out, 1, 96);
    return finishedClip("Thunder", kRate, 1, std::move(out));
}

}  // namespace sounds
