/*
 * Synthesises single notes sample by sample and adds them to a stereo buffer at their start time.
 * Most voices pass writeNote a lambda that maps the time since the note began to a sample. These
 * lambdas carry phase, noise, filter or level state from call to call, so they rely on being run
 * once per frame and in order. addPad has its own loop because its two ears carry different
 * signals, which a single panned voice cannot give.
 */
#include "engine/audio/MusicInstruments.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthEnvelope.h"
#include "engine/audio/Biquad.h"
#include "engine/audio/SynthNoise.h"
#include "engine/audio/SynthOscillator.h"

namespace engine {

namespace {
constexpr float kTwoPi = 2.0f * static_cast<float>(M_PI);

// Calls voice(t) for every frame of a note of the given length from at, writing it with the pan.
template <class Voice>
void writeNote(StereoBuffer& out, float at, float length, float pan, Voice voice) {
    const std::size_t first = out.frameAt(at);
    const auto count = static_cast<std::size_t>(length * out.rateF());
    // Time is computed afresh from the frame number, so rounding errors do not pile up over a long
    // note.
    for (std::size_t i = 0; i < count; ++i) out.addPanned(first + i, voice(static_cast<float>(i) / out.rateF()), pan);
}

// Seeds noise from the start time in milliseconds and a number per instrument: drums struck
// together get different noise, yet a song renders the same each time. The product wraps, as
// unsigned arithmetic allows; at must not be negative, since that conversion would be undefined.
std::uint32_t seedFor(float at, int salt) { return static_cast<std::uint32_t>(at * 1000.0f) * 2654435761u + static_cast<std::uint32_t>(salt); }
}  // namespace

// Twelve semitones double the frequency: note 57 gives 220 Hz and 81 gives 880 Hz.
float midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

void addKick(StereoBuffer& out, float at, float velocity) {
    float phase = 0;
    SynthNoise click(seedFor(at, 1));
    writeNote(out, at, 0.45f, 0, [&](float t) {
        // The pitch drops from 158 Hz towards 48 Hz and has reached about 88 Hz after 35 ms.
        const float hz = 48 + 110 * std::exp(-t / 0.035f);
        // The phase is summed step by step because the frequency changes; sin(2 pi hz t) with a
        // moving hz would give the wrong pitch.
        phase += kTwoPi * hz / out.rateF();
        return velocity * (0.9f * std::sin(phase) * attackDecay(t, 0.002f, 0.22f) + 0.15f * click.next() * std::exp(-t / 0.002f));
    });
}

void addSnare(StereoBuffer& out, float at, float velocity) {
    SynthNoise noise(seedFor(at, 2));
    // Keeps the rattle clear of the 190 Hz body, which bypasses the filter.
    Biquad crisp(Biquad::Kind::HighPass, 1400, 0.7f, out.rateF());
    writeNote(out, at, 0.3f, 0.05f, [&](float t) {
        const float body = 0.5f * std::sin(kTwoPi * 190 * t) * attackDecay(t, 0.001f, 0.06f);
        return velocity * (body + 0.55f * crisp.process(noise.next()) * attackDecay(t, 0.001f, 0.09f));
    });
}

void addHat(StereoBuffer& out, float at, float velocity, bool open) {
    SynthNoise noise(seedFor(at, 3));
    Biquad shimmer(Biquad::Kind::HighPass, 7000, 0.7f, out.rateF());
    const float decay = open ? 0.12f : 0.025f;
    writeNote(out, at, open ? 0.35f : 0.1f, 0.3f, [&](float t) {
        return velocity * 0.25f * shimmer.process(noise.next()) * attackDecay(t, 0.001f, decay);
    });
}

// A saw through a closing filter gives the attack, while an unfiltered sine at the same pitch
// holds up the low end once the filter has closed.
void addBass(StereoBuffer& out, float at, float seconds, int note, float velocity) {
    SynthOscillator saw(midiToHz(static_cast<float>(note)), out.rateF());
    SynthOscillator sub(midiToHz(static_cast<float>(note)), out.rateF());
    Biquad tone(Biquad::Kind::LowPass, 400, 0.9f, out.rateF());
    int frame = 0;
    // The extra 0.08 s leaves room for the 0.06 s release; a longer release needs a longer tail
    // here, or the note is cut off.
    writeNote(out, at, seconds + 0.08f, 0, [&](float t) {
        // The cutoff falls from 1320 Hz towards 220 Hz. Updating it every 16 frames, 0.5 ms at
        // 32000 Hz, spares an exp and new coefficients per sample. Frame 0 already updates it, so
        // the 400 Hz above is never heard.
        if (frame++ % 16 == 0) tone.set(Biquad::Kind::LowPass, 220 + 1100 * std::exp(-t / 0.09f), 0.9f, out.rateF());
        const float level = adsr(t, seconds, 0.004f, 0.12f, 0.7f, 0.06f);
        return velocity * level * (0.35f * tone.process(saw.saw()) + 0.45f * sub.sine());
    });
}

void addPad(StereoBuffer& out, float at, float seconds, const std::vector<int>& notes, float velocity) {
    // Two slightly detuned saws per note, one in each ear, softened: a wide, warm chord. The notes share
    // one envelope and one filter per ear.
    std::vector<SynthOscillator> left, right;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        // The two ears lie about 6 cents below and above this pitch.
        const float hz = midiToHz(static_cast<float>(notes[n]));
        left.emplace_back(hz * 0.9965f, out.rateF(), 0.13f * static_cast<float>(n));
        right.emplace_back(hz * 1.0035f, out.rateF(), 0.57f * static_cast<float>(n));
    }
    // One filter per ear is enough: with fixed coefficients, filtering the sum equals summing the
    // filtered notes.
    Biquad softLeft(Biquad::Kind::LowPass, 1700, 0.6f, out.rateF());
    Biquad softRight(Biquad::Kind::LowPass, 1700, 0.6f, out.rateF());
    const std::size_t first = out.frameAt(at);
    // The added 0.7 s matches the release time passed to adsr below.
    const auto count = static_cast<std::size_t>((seconds + 0.7f) * out.rateF());
    for (std::size_t i = 0; i < count; ++i) {
        float sumLeft = 0, sumRight = 0;
        for (std::size_t n = 0; n < left.size(); ++n) {
            sumLeft += left[n].saw();
            sumRight += right[n].saw();
        }
        const float level = velocity * 0.1f * adsr(static_cast<float>(i) / out.rateF(), seconds, 0.35f, 0.4f, 0.8f, 0.7f);
        out.add(first + i, level * softLeft.process(sumLeft), level * softRight.process(sumRight));
    }
}

void addLead(StereoBuffer& out, float at, float seconds, int note, float velocity) {
    const float hz = midiToHz(static_cast<float>(note));
    SynthOscillator square(hz, out.rateF()), saw(hz * 1.002f, out.rateF());
    Biquad tone(Biquad::Kind::LowPass, 2600, 0.8f, out.rateF());
    int frame = 0;
    writeNote(out, at, seconds + 0.15f, -0.05f, [&](float t) {
        if (frame++ % 32 == 0) {
            // A gentle vibrato that sets in once the note has settled.
            const float vibrato = 1.0f + 0.004f * smoothStep(0.15f, 0.4f, t) * std::sin(kTwoPi * 5.5f * t);
            square.setFrequency(hz * vibrato, out.rateF());
            // Both oscillators take the same vibrato, so their 1.002 ratio and the slow beating it
            // causes stay constant.
            saw.setFrequency(hz * 1.002f * vibrato, out.rateF());
        }
        const float level = adsr(t, seconds, 0.01f, 0.15f, 0.75f, 0.15f);
        return velocity * 0.22f * level * tone.process(0.5f * square.square() + 0.5f * saw.saw());
    });
}

void addPluck(StereoBuffer& out, float at, int note, float velocity, float pan) {
    SynthOscillator body(midiToHz(static_cast<float>(note)), out.rateF());
    SynthOscillator shine(midiToHz(static_cast<float>(note)) * 2, out.rateF());
    // Exponential decays kept by multiplication: plucks are many, and exp per sample adds up.
    const float bodyFall = std::exp(-1.0f / (0.16f * out.rateF()));
    // shineLevel is multiplied by bodyLevel as well, so the upper octave falls at both rates
    // together, with a time constant of about 38 ms.
    const float shineFall = std::exp(-1.0f / (0.05f * out.rateF()));
    float bodyLevel = velocity * 0.16f, shineLevel = 0.25f;
    writeNote(out, at, 0.5f, pan, [&](float t) {
        // The 2 ms ramp avoids a click at the start.
        const float value = bodyLevel * std::min(1.0f, t / 0.002f) * (body.triangle() + shineLevel * shine.sine());
        bodyLevel *= bodyFall;
        shineLevel *= shineFall;
        return value;
    });
}

}  // namespace engine
