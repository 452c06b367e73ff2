/*
 * Builds each engine loop in a circular buffer that holds a whole number of firings. Pulses are
 * added first, wrapping past the end, then hiss, and the sum is band-limited before it is scaled,
 * since filtering changes the level. Character, layer and throttle are reduced to one shape that
 * both stages read. There is no edge fade as on one-shot sounds: it would leave a dip at the seam.
 */
#include "game/sounds/EngineSounds.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipFinishing.h"
#include "engine/audio/SeamlessLoop.h"
#include "engine/audio/SynthNoise.h"

namespace sounds {

using namespace engine;

namespace {

constexpr float kRate = AudioMixer::kSampleRate;
// The top pitch a car may use. At 48 kHz it puts kTopHz at 3800 Hz, which 6x playback raises to
// 22.8 kHz; pitching higher without raising this would let partials fold back.
constexpr float kHighestPitch = 6;
// Nothing above this survives: at 6x it lands just under 24 kHz.
constexpr float kTopHz = 0.95f * kRate / 2 / kHighestPitch;
constexpr float kTwoPi = 2.0f * static_cast<float>(M_PI);

struct LayerShape {
    int firings;
    float strength;      // how hard each firing pushes
    float brightness;    // weight of the upper exhaust resonances
    float resonanceScale;
    float noiseScale;
};

// Compact, with 17 cycles of 4 cylinders, fires 68 times in a low loop and 272 in a high one. The
// count is a multiple of the cylinders, so the firing order continues across the seam.
LayerShape shapeOf(const EngineCharacter& c, EngineLayer layer, EngineThrottle throttle) {
    const bool high = layer == EngineLayer::High;
    const bool accel = throttle == EngineThrottle::Accel;
    return {c.cyclesPerLoop * (high ? 4 : 1) * c.cylinders, accel ? 1.0f : 0.45f, accel ? 1.0f : 0.35f,
            high ? 2.2f : 1.0f, accel ? 1.0f : 1.4f};
}

// One firing: a pressure push that gives the body of the sound, ringing through the exhaust, with a
// burst of combustion noise on top.
float firingSample(const EngineCharacter& c, const LayerShape& shape, float t, float pushSeconds, float noise) {
    float value = t < pushSeconds ? 0.8f * std::sin(static_cast<float>(M_PI) * t / pushSeconds) : 0.0f;
    for (std::size_t r = 0; r < c.exhaust.size(); ++r) {
        const EngineResonance& res = c.exhaust[r];
        // The first resonance keeps full weight, so off throttle the body stays while the upper
        // ones drop to 0.35.
        const float weight = r == 0 ? 1.0f : shape.brightness;
        value += weight * res.gain * std::exp(-t / res.decaySeconds) * std::sin(kTwoPi * res.hz * shape.resonanceScale * t);
    }
    return value + 0.35f * shape.brightness * noise * std::exp(-t / 0.004f);
}

void addFirings(const EngineCharacter& c, const LayerShape& shape, SynthNoise& random, std::vector<float>& out) {
    const int n = static_cast<int>(out.size());
    std::vector<float> timing(static_cast<std::size_t>(c.cylinders));
    std::vector<float> loudness(static_cast<std::size_t>(c.cylinders));
    // Drawn once per cylinder, not per firing, so the same unevenness comes round every engine
    // cycle.
    for (int k = 0; k < c.cylinders; ++k) {
        timing[static_cast<std::size_t>(k)] = c.unevenFiring * random.next();
        loudness[static_cast<std::size_t>(k)] = 1.0f + c.cylinderImbalance * random.next();
    }
    const double interval = static_cast<double>(n) / shape.firings;
    // A firing rings over the next ones, for three intervals or 50 ms. Compact low has about 964
    // frames between firings, so the cap of 2400 frames applies; Compact high stops after 722.
    const int length = static_cast<int>(std::min(3.0 * interval, 0.05 * kRate));
    const float pushSeconds = static_cast<float>(0.6 * interval / kRate);
    for (int j = 0; j < shape.firings; ++j) {
        const auto cylinder = static_cast<std::size_t>(j % c.cylinders);
        // The division cancels the leading strength for the random part, so the jitter keeps its
        // absolute size off throttle and sounds relatively rougher.
        const float amplitude = shape.strength * loudness[cylinder] * (1.0f + c.roughness * random.next() / shape.strength);
        // A negative timing can put the first firing before frame 0; adding n wraps it to the
        // loop's end.
        const auto start = static_cast<int>((j + timing[cylinder]) * interval + n) % n;
        for (int i = 0; i < length; ++i)
            out[static_cast<std::size_t>((start + i) % n)] +=
                amplitude * firingSample(c, shape, static_cast<float>(i) / kRate, pushSeconds, random.next());
    }
}

// Intake hiss and mechanical noise, breathing with the firings.
void addBreath(const EngineCharacter& c, const LayerShape& shape, std::vector<float>& out) {
    const int n = static_cast<int>(out.size());
    // The seed ignores the throttle, so a layer's on and off loops share one hiss at different
    // levels.
    const std::vector<float> hiss = loopingNoise(n, kRate, c.seed * 7 + static_cast<std::uint32_t>(shape.firings), [](float hz) {
        return std::exp(-std::pow(std::log(hz / 1400.0f), 2.0f));
    });
    const float level = 2.5f * c.breath * shape.noiseScale;
    for (int i = 0; i < n; ++i) {
        // Swings between 0.4 and 1, once per firing, and so completes whole cycles within the
        // loop.
        const float pulse = 0.7f + 0.3f * std::cos(kTwoPi * static_cast<float>(shape.firings) * static_cast<float>(i) / static_cast<float>(n));
        out[static_cast<std::size_t>(i)] += level * pulse * hiss[static_cast<std::size_t>(i)];
    }
}

}  // namespace

const std::vector<EngineCharacter>& engineCharacters() {
    // Built on the first call and kept unchanged, because the registered clip synthesisers hold
    // references to its elements.
    static const std::vector<EngineCharacter> characters = {
        // A small four: buzzy and eager, idling near 1500 rpm.
        {"Compact", 4, 17, {{{190, 0.006f, 1.0f}, {720, 0.0025f, 0.5f}, {1650, 0.0012f, 0.25f}}}, 0.02f, 0.08f, 0.08f, 0.25f, 11},
        // A straight six: smooth and even, with a sharper rasp.
        {"Sport", 6, 10, {{{150, 0.008f, 1.0f}, {560, 0.003f, 0.6f}, {2100, 0.001f, 0.3f}}}, 0.03f, 0.06f, 0.06f, 0.3f, 23},
        // A big V8: deep, with the uneven burble of its crossed crank.
        {"Muscle", 8, 6, {{{95, 0.012f, 1.0f}, {330, 0.004f, 0.55f}, {1100, 0.0015f, 0.2f}}}, 0.14f, 0.2f, 0.1f, 0.15f, 37},
    };
    return characters;
}

std::string engineClipName(const EngineCharacter& character, EngineLayer layer, EngineThrottle throttle) {
    return "Engine " + character.name + (layer == EngineLayer::Low ? " Low" : " High") +
           (throttle == EngineThrottle::Accel ? " Accel" : " Decel");
}

std::shared_ptr<AudioClip> synthesiseEngineLoop(const EngineCharacter& character, EngineLayer layer,
                                                EngineThrottle throttle) {
    const LayerShape shape = shapeOf(character, layer, throttle);
    SynthNoise random(character.seed + (layer == EngineLayer::High ? 1000u : 0u) + (throttle == EngineThrottle::Decel ? 500u : 0u));
    std::vector<float> period(kEngineLoopFrames, 0.0f);
    addFirings(character, shape, random, period);
    addBreath(character, shape, period);
    std::vector<float> loop = bandLimitLoop(period, kRate, 25, kTopHz);
    normaliseRms(loop, throttle == EngineThrottle::Accel ? 0.2f : 0.13f);
    return finishedClip(engineClipName(character, layer, throttle), static_cast<int>(kRate), 1, std::move(loop));
}

}  // namespace sounds
