/*
 * Synthesises four car sounds: the squeal is shaped looping noise, while the others are computed
 * frame by frame from oscillators, filtered noise and decaying sines. Filters carry state from one
 * frame to the next, so frames must be processed in order. Noise seeds are fixed, and every sound
 * is levelled before it becomes a clip; only the one-shots get edge fades, which would break the
 * squeal's seam.
 */
#include "game/sounds/VehicleSounds.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipFinishing.h"
#include "engine/audio/SeamlessLoop.h"
#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/Biquad.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthOscillator.h"

namespace sounds {

using namespace engine;

namespace {
constexpr int kRate = AudioMixer::kSampleRate;
constexpr float kRateF = static_cast<float>(kRate);
constexpr float kTwoPi = 2.0f * static_cast<float>(M_PI);

std::vector<float> silence(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRateF), 0.0f); }
float timeOf(std::size_t i) { return static_cast<float>(i) / kRateF; }
// Peaks at 1 on the centre and falls to about 0.61 one width away.
float gaussian(float x, float centre, float width) { return std::exp(-0.5f * std::pow((x - centre) / width, 2.0f)); }
}  // namespace

std::shared_ptr<AudioClip> synthesiseTyreSqueal() {
    // Rubber stick-slip: narrow bands of noise around a squeal tone and its overtones, over a soft hiss.
    std::vector<float> loop = loopingNoise(1 << 16, kRateF, 101, [](float hz) {
        // The peaks sit at one, two and three times 1150 Hz; the last, 900 Hz wide, is the hiss.
        return gaussian(hz, 1150, 45) + 0.45f * gaussian(hz, 2300, 70) + 0.15f * gaussian(hz, 3450, 90) +
               0.04f * gaussian(hz, 1500, 900);
    });
    normaliseRms(loop, 0.18f);
    return finishedClip("Tyre Squeal", kRate, 1, std::move(loop));
}

std::shared_ptr<AudioClip> synthesiseHorn() {
    // Two reed tones a major third apart, bright and slightly buzzy, shaped by the horn's bell.
    std::vector<float> out = silence(0.75f);
    SynthOscillator low(415, kRateF), high(523, kRateF);
    Biquad bell(Biquad::Kind::BandPass, 2400, 0.7f, kRateF);
    Biquad body(Biquad::Kind::LowPass, 5000, 0.7f, kRateF);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float reeds = 0.6f * low.square() + 0.5f * high.square() + 0.2f * low.saw();
        // The bell band is added to the direct reeds rather than replacing them, so the low
        // fundamentals survive; the low-pass then softens both.
        const float shaped = body.process(0.6f * reeds + 0.9f * bell.process(reeds));
        // Of the 0.75 s, 0.62 s is held and the rest is left for the release.
        out[i] = shaped * adsr(timeOf(i), 0.62f, 0.012f, 0.05f, 0.85f, 0.08f);
    }
    normaliseRms(out, 0.25f);
    fadeEdges(out, 1, 48);
    return finishedClip("Horn", kRate, 1, std::move(out));
}

std::shared_ptr<AudioClip> synthesiseNitroBurst() {
    // A pop, then a rushing jet whose band sweeps up and settles, over a low rumble.
    std::vector<float> out = silence(2.2f);
    SynthNoise noise(202);
    Biquad jet(Biquad::Kind::BandPass, 400, 1.2f, kRateF);
    Biquad rumble(Biquad::Kind::LowPass, 110, 0.8f, kRateF);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        // Retuning every 32 frames, 0.67 ms at 48 kHz, moves the band by only about 7 Hz at its
        // fastest, so the steps stay small without new coefficients on each frame.
        if (i % 32 == 0) {
            // Both branches give 3000 Hz at 0.35 s, so the sweep turns without a jump before
            // settling at 1000 Hz.
            const float sweep = t < 0.35f ? 400 + 2600 * smoothStep(0, 0.35f, t) : 3000 - 2000 * smoothStep(0.35f, 1.8f, t);
            jet.set(Biquad::Kind::BandPass, sweep, 1.2f, kRateF);
        }
        const float white = noise.next();
        // Rises over 30 ms, holds until 1 s and reaches zero at 2.2 s, the buffer's end. The pop
        // stays outside it, so it is heard before the jet has opened.
        const float level = smoothStep(0, 0.03f, t) * (1.0f - smoothStep(1.0f, 2.2f, t));
        const float pop = std::exp(-t / 0.03f) * std::sin(kTwoPi * 70 * t);
        out[i] = level * (jet.process(white) * 1.2f + rumble.process(white) * 2.5f) + 0.8f * pop;
    }
    normaliseRms(out, 0.2f);
    fadeEdges(out, 1, 48);
    return finishedClip("Nitro Burst", kRate, 1, std::move(out));
}

std::shared_ptr<AudioClip> synthesiseGearClick() {
    // The lever's metal clack: a few short rings of the gearbox, a low clunk, and a softer second click
    // as the gear seats.
    std::vector<float> out = silence(0.14f);
    SynthNoise noise(303);
    struct Ring {
        float hz, decay, gain;
    };
    // The 170 Hz clunk decays slowest: when the second click starts at 28 ms it still has about
    // 39%, the 3100 Hz ring only 3%.
    const Ring rings[] = {{3100, 0.008f, 0.6f}, {5200, 0.004f, 0.35f}, {1250, 0.015f, 0.5f}, {170, 0.03f, 0.9f}};
    for (float onset : {0.0f, 0.028f}) {
        const float strength = onset == 0 ? 1.0f : 0.45f;
        // The second click is added over the first one's tail, with its own time origin but fresh
        // noise from the same generator.
        for (std::size_t i = static_cast<std::size_t>(onset * kRateF); i < out.size(); ++i) {
            const float t = timeOf(i) - onset;
            float value = 0.5f * noise.next() * std::exp(-t / 0.0015f);
            for (const Ring& ring : rings) value += ring.gain * std::exp(-t / ring.decay) * std::sin(kTwoPi * ring.hz * t);
            out[i] += strength * value;
        }
    }
    normalisePeak(out, 0.7f);
    // Half the fade of the other one-shots, because the opening noise burst decays in only 1.5 ms
    // and a longer fade would dull it.
    fadeEdges(out, 1, 24);
    return finishedClip("Gear Click", kRate, 1, std::move(out));
}

}  // namespace sounds
