/*
 * Renders each interface sound from a short table of tones. The tones are summed into one mono
 * buffer, the edges are faded, and the result is scaled to the requested peak, so gains within a
 * table matter only relative to each other and the sum may exceed 1 on the way.
 */
#include "game/sounds/InterfaceSounds.h"

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipFinishing.h"
#include "engine/audio/SynthEnvelope.h"

namespace sounds {

using namespace engine;

namespace {
constexpr int kRate = AudioMixer::kSampleRate;
constexpr float kRateF = static_cast<float>(kRate);
constexpr float kTwoPi = 2.0f * static_cast<float>(M_PI);

struct Tone {
    float startSeconds;
    float hz;
    float holdSeconds;   // 0 for a struck tone that only decays
    float decaySeconds;  // decay time constant, or release after the hold
    float gain;
    float overtone;      // weight of the second and (half of it) third harmonic
};

// Soft sine-based tones: friendly, never shrill.
std::vector<float> renderTones(std::initializer_list<Tone> tones, float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRateF), 0.0f);
    for (const Tone& tone : tones) {
        // A tone runs to the end of the buffer; only its envelope quietens it, so the clip length
        // must leave room for the decay.
        for (auto i = static_cast<std::size_t>(tone.startSeconds * kRateF); i < out.size(); ++i) {
            const float t = static_cast<float>(i) / kRateF - tone.startSeconds;
            const float level = tone.holdSeconds > 0 ? adsr(t, tone.holdSeconds, 0.004f, 0.03f, 0.8f, tone.decaySeconds)
                                                     : attackDecay(t, 0.003f, tone.decaySeconds);
            // Time counts from the tone's own start, so its sine begins near zero wherever it is
            // placed.
            const float phase = kTwoPi * tone.hz * t;
            out[i] += tone.gain * level *
                      (std::sin(phase) + tone.overtone * std::sin(2 * phase) + 0.5f * tone.overtone * std::sin(3 * phase));
        }
    }
    // Tails can be cut while still sounding: the second coin note has 0.63 s for a 0.22 s decay,
    // leaving about 6%. The fade, 1 ms at 48 kHz, prevents a click there.
    fadeEdges(out, 1, 48);
    return out;
}

std::shared_ptr<AudioClip> tonesClip(const char* name, std::initializer_list<Tone> tones, float seconds, float peak) {
    std::vector<float> out = renderTones(tones, seconds);
    normalisePeak(out, peak);
    return finishedClip(name, kRate, 1, std::move(out));
}

constexpr float kBeepHz = 880;
// An octave above the beep; the go sounds add a quieter tone at three quarters of it, 1320 Hz, a
// fourth below.
constexpr float kGoHz = 1760;
}  // namespace

std::shared_ptr<AudioClip> synthesiseCoinPickup() {
    // Two bright bell notes, B5 then E6, the second ringing on.
    return tonesClip("Coin Pickup", {{0, 987.8f, 0, 0.08f, 0.7f, 0.25f}, {0.07f, 1318.5f, 0, 0.22f, 1.0f, 0.25f}}, 0.7f, 0.6f);
}

std::shared_ptr<AudioClip> synthesiseCountdownBeep() {
    return tonesClip("Countdown Beep", {{0, kBeepHz, 0.16f, 0.05f, 1, 0.2f}}, 0.26f, 0.55f);
}

std::shared_ptr<AudioClip> synthesiseCountdownGo() {
    return tonesClip("Countdown Go", {{0, kGoHz, 0.5f, 0.15f, 1, 0.15f}, {0, kGoHz * 0.75f, 0.5f, 0.15f, 0.4f, 0.1f}}, 0.7f, 0.6f);
}

// Repeats the tone rows of the single beep and go sounds at 0, 1 and 2 s, so a change to those
// must be made here too. The length is 2 s plus the 0.7 s of the go. One scale covers the whole
// clip, and the louder go pair sets it, so the beeps stay below the 0.6 peak.
std::shared_ptr<AudioClip> synthesiseCountdown() {
    return tonesClip("Countdown",
                     {{0, kBeepHz, 0.16f, 0.05f, 1, 0.2f},
                      {1, kBeepHz, 0.16f, 0.05f, 1, 0.2f},
                      {2, kGoHz, 0.5f, 0.15f, 1, 0.15f},
                      {2, kGoHz * 0.75f, 0.5f, 0.15f, 0.4f, 0.1f}},
                     2.7f, 0.6f);
}

std::shared_ptr<AudioClip> synthesiseMenuSelect() {
    // Up a fifth, C6 to G6: yes.
    return tonesClip("Menu Select", {{0, 1046.5f, 0, 0.04f, 0.8f, 0.15f}, {0.055f, 1568.0f, 0, 0.07f, 1, 0.15f}}, 0.3f, 0.45f);
}

std::shared_ptr<AudioClip> synthesiseMenuBack() {
    // Down a fifth, G5 to C5: back.
    return tonesClip("Menu Back", {{0, 784.0f, 0, 0.04f, 0.8f, 0.15f}, {0.055f, 523.3f, 0, 0.08f, 1, 0.15f}}, 0.3f, 0.4f);
}

}  // namespace sounds
