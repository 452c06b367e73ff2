/*
 * Renders a SongPlan into stereo samples by walking a fixed table of sections. Composer draws its
 * two motifs first, then writes bar after bar: drums and bass go straight into the song, while
 * pad, arpeggio and lead get buses of their own from which the effects are fed. Only when all bars
 * are written does it add echo, mix the buses, add reverb and master, since each stage reads what
 * the earlier ones left behind. Buffers and songFrames take their length from the same song time
 * plus tail, so the two must change together.
 */
#include "engine/audio/MusicComposer.h"

#include <algorithm>
#include <vector>

#include "engine/audio/ClipFinishing.h"
#include "engine/audio/MusicEffects.h"
#include "engine/audio/MusicInstruments.h"
#include "engine/audio/SoftLimiter.h"
#include "engine/audio/SynthNoise.h"

namespace engine {

namespace {

constexpr float kTailSeconds = 2.5f;  // the last echoes after the final bar

// One bit each, so a section combines parts with |. Drums brings its own closed hats through
// writeDrums; Hats is for sections without drums, and setting both would write them twice.
enum Part : unsigned { Pad = 1, Drums = 2, Bass = 4, Lead = 8, Arpeggio = 16, Hats = 32 };

// The bars of the table must add up to kSongBars (4 + 8 + 8 + 4 + 8 + 4 = 36), because the buffers
// are sized from that constant and not from the table.
struct Section {
    int bars;
    unsigned parts;
    bool chorus;
};

// 36 bars: a quiet start, a verse that brings in the groove, the tune, a breather, the tune again, out.
constexpr Section kArrangement[] = {
    {4, Pad | Hats | Arpeggio, false},
    {8, Pad | Drums | Bass | Arpeggio, false},
    {8, Pad | Drums | Bass | Lead, true},
    {4, Pad | Arpeggio, false},
    {8, Pad | Drums | Bass | Lead | Arpeggio, true},
    {4, Pad | Bass | Hats, false},
};

struct Note {
    int step;    // sixteenth within the bar
    int length;  // sixteenths
};

// Composes one song and is then spent, since write() moves the samples out of song_.
class Composer {
public:
    // All five buffers get the same length, which lets mixInto add them frame by frame. The motifs
    // are drawn here, before any bar needs them.
    explicit Composer(const SongPlan& plan)
        : plan_(plan), random_(plan.seed), song_(songSeconds(plan) + kTailSeconds, kMusicSampleRate),
          send_(songSeconds(plan) + kTailSeconds, kMusicSampleRate), padBus_(songSeconds(plan) + kTailSeconds, kMusicSampleRate),
          arpeggioBus_(songSeconds(plan) + kTailSeconds, kMusicSampleRate), leadBus_(songSeconds(plan) + kTailSeconds, kMusicSampleRate) {
        makeMotifs();
    }

    std::vector<float> write() {
        int bar = 0;
        for (const Section& section : kArrangement) {
            // i restarts with each section and picks chord and phrase; bar runs on through the
            // whole song and fixes the time. The last argument asks for a drum fill that leads
            // into the next section.
            for (int i = 0; i < section.bars; ++i, ++bar) writeBar(section, bar, i, i == section.bars - 1);
        }
        // The lead echoes every three sixteenths, about 0.40 s at 112 beats per minute. The second
        // call puts the same echoes into the send, so that they get reverb as well as the dry
        // notes.
        addPingPongEcho(song_, leadBus_, 3 * sixteenth(), 0.35f, 0.35f);
        addPingPongEcho(send_, leadBus_, 3 * sixteenth(), 0.35f, 0.5f);
        // Each bus enters the song at full level; the number is only its share of the reverb.
        for (auto [bus, sendLevel] : {std::pair{&padBus_, 0.6f}, std::pair{&arpeggioBus_, 0.5f}, std::pair{&leadBus_, 0.8f}}) {
            mixInto(song_, *bus, 1.0f);
            mixInto(send_, *bus, sendLevel);
        }
        // Must follow every write to send_, or the later parts would stay without reverb.
        addReverb(song_, send_, 1.0f);
        return master();
    }

private:
    // A beat lasts 60 / bpm seconds and holds four sixteenths, hence 15 / bpm.
    float sixteenth() const { return 15.0f / plan_.beatsPerMinute; }
    // Bar 0 starts 0.4 s into the clip. At 96 beats per minute a bar lasts 2.5 s, so bar 2 starts
    // at 5.4 s. The shift uses up part of kTailSeconds, leaving 2.1 s after the last bar.
    float barStart(int bar) const { return 0.4f + static_cast<float>(bar) * 16 * sixteenth(); }

    // Turns a scale step, which may be negative or beyond an octave, into a MIDI note. Integer
    // division rounds towards zero, so negative degrees are shifted by 6 to round down: degree -1
    // gives octave -1 and index 6, which in minor on tonic 57 is 57 - 12 + 10 = 55.
    int scaleNote(int degree) const {
        static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
        static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
        const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
        const int index = degree - 7 * octave;
        return plan_.tonic + 12 * octave + (plan_.minor ? kMinor[index] : kMajor[index]);
    }
    // The four chords repeat, so an eight-bar section plays them twice.
    int chordDegree(const Section& section, int barInSection) const {
        const auto& chords = section.chorus ? plan_.chorusChords : plan_.verseChords;
        return chords[static_cast<std::size_t>(barInSection % 4)];
    }
    // Stacks every second scale step: root, third, fifth, seventh. Degree 0 in minor on tonic 57,
    // one octave up, gives 69, 72, 76, 79.
    std::vector<int> chordNotes(int degree, int octaveShift) const {
        return {scaleNote(degree) + 12 * octaveShift, scaleNote(degree + 2) + 12 * octaveShift,
                scaleNote(degree + 4) + 12 * octaveShift, scaleNote(degree + 6) + 12 * octaveShift};
    }

    void writeBar(const Section& section, int bar, int barInSection, bool lastOfSection) {
        const int degree = chordDegree(section, barInSection);
        const float start = barStart(bar);
        // Only the last section fades, recognised by its address, so section must refer into
        // kArrangement itself and not to a copy. Its four bars get 1, 0.75, 0.5 and 0.25. Drums,
        // arpeggio and lead take no fade because that section has none of them.
        const float fadeOut = &section == &kArrangement[std::size(kArrangement) - 1]
                                  ? 1.0f - static_cast<float>(barInSection) / static_cast<float>(section.bars)
                                  : 1.0f;
        if (section.parts & Pad) writePad(start, degree, fadeOut);
        if (section.parts & Bass) writeBass(start, degree, fadeOut);
        if (section.parts & Drums) writeDrums(start, lastOfSection);
        if (section.parts & Hats) writeHats(start, 0.6f * fadeOut);
        if (section.parts & Arpeggio) writeArpeggio(start, degree, bar);
        if (section.parts & Lead) writeLead(start, degree, barInSection);
    }

    // Notes above tonic + 22 drop by octaves. Degree 5 in minor on tonic 57 starts as 77, 81, 84
    // and ends as 77, 69, 72: the same chord, inverted.
    void writePad(float start, int degree, float level) {
        // A plain triad: folded into one register a seventh would rub a semitone against the root.
        std::vector<int> notes = chordNotes(degree, 1);
        notes.pop_back();
        // Keep the chord in one comfortable register so the voicing moves little from bar to bar.
        for (int& n : notes)
            while (n > plan_.tonic + 22) n -= 12;
        // The held part stops just short of the bar line, and the release that addPad appends runs
        // on under the next chord.
        addPad(padBus_, start, 16 * sixteenth() - 0.05f, notes, level);
    }

    void writeBass(float start, int degree, float level) {
        // Each entry pairs a note with its interval above the chord root in semitones: 7 is a
        // fifth, 12 an octave.
        static const std::vector<std::pair<Note, int>> kEighths = {{{0, 2}, 0}, {{2, 2}, 0}, {{4, 2}, 0}, {{6, 2}, 12},
                                                                    {{8, 2}, 0}, {{10, 2}, 0}, {{12, 2}, 7}, {{14, 2}, 0}};
        static const std::vector<std::pair<Note, int>> kOffbeat = {{{0, 2}, 0}, {{2, 1}, 0}, {{6, 1}, 0}, {{8, 2}, 0},
                                                                    {{10, 1}, 12}, {{14, 1}, 7}};
        static const std::vector<std::pair<Note, int>> kSyncopated = {{{0, 3}, 0}, {{3, 1}, 0}, {{6, 2}, 7},
                                                                       {{8, 3}, 0}, {{11, 1}, 12}, {{14, 2}, 7}};
        const auto& pattern = plan_.bass == BassStyle::Eighths ? kEighths : plan_.bass == BassStyle::Offbeat ? kOffbeat : kSyncopated;
        const int root = scaleNote(degree) - 12;
        // Sounding for 0.9 of the written length separates repeated notes; those on a beat are
        // louder.
        for (const auto& [note, interval] : pattern)
            addBass(song_, start + note.step * sixteenth(), note.length * sixteenth() * 0.9f, root + interval,
                    level * (note.step % 4 == 0 ? 1.0f : 0.8f));
    }

    void writeDrums(float start, bool fill) {
        auto at = [&](int step) { return start + step * sixteenth(); };
        switch (plan_.drums) {
            case DrumStyle::Backbeat:
                for (int step : {0, 8, 10}) addKick(song_, at(step), step == 10 ? 0.6f : 1.0f);
                for (int step : {4, 12}) addSnare(song_, at(step), 0.8f);
                break;
            case DrumStyle::FourOnTheFloor:
                for (int step : {0, 4, 8, 12}) addKick(song_, at(step), 1.0f);
                for (int step : {4, 12}) addSnare(song_, at(step), 0.6f);
                for (int step : {2, 6, 10, 14}) addHat(song_, at(step), 0.7f, true);
                break;
            case DrumStyle::HalfTime:
                for (int step : {0, 11}) addKick(song_, at(step), step == 0 ? 1.0f : 0.7f);
                addSnare(song_, at(8), 0.9f);
                break;
        }
        for (int step : {4, 12}) addSnare(send_, at(step), 0.3f);
        writeHats(start, 0.8f);
        // Three snares rise into the next section: 0.5, 0.65 and 0.8.
        if (fill)
            for (int step : {13, 14, 15}) addSnare(song_, at(step), 0.35f + 0.15f * static_cast<float>(step - 12));
    }

    void writeHats(float start, float level) {
        for (int step = 0; step < 16; step += 2)
            addHat(song_, start + step * sixteenth(), level * (step % 4 == 0 ? 0.9f : 0.55f), false);
    }

    // Runs through the chord, seventh included, in an eight-step order that fills half a bar and
    // so plays twice. Even steps sit to the left, odd ones to the right.
    void writeArpeggio(float start, int degree, int bar) {
        const std::vector<int> notes = chordNotes(degree, 1);
        static constexpr int kOrder[] = {0, 1, 2, 1, 3, 2, 1, 2};
        for (int step = 0; step < 16; ++step) {
            if (bar % 2 == 1 && step % 4 == 3) continue;  // a little air every other bar
            const int note = notes[static_cast<std::size_t>(kOrder[step % 8])];
            addPluck(arpeggioBus_, start + step * sixteenth(), note, step % 4 == 0 ? 0.9f : 0.6f, step % 2 ? 0.4f : -0.4f);
        }
    }

    // Melody: two-bar motifs of rhythm and chord-relative degrees, sung over the chords as A A' B A''.
    struct Motif {
        // Runs parallel to degrees: entry i of both makes one note. Steps go from 0 to 31, with 16
        // and up in the second bar.
        std::vector<Note> rhythm;
        std::vector<int> degrees;  // relative to the bar's chord root, in scale steps
    };

    // Every draw advances the shared generator, so adding, dropping or reordering one changes the
    // tune of every existing seed.
    Motif makeMotif() {
        static const std::vector<std::vector<Note>> kRhythms = {
            {{0, 3}, {3, 1}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
            {{0, 2}, {2, 2}, {4, 2}, {6, 6}, {12, 2}, {14, 2}},
            {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
            {{2, 2}, {4, 2}, {6, 2}, {8, 6}, {14, 2}},
        };
        Motif motif;
        int degree = 2 + 2 * random_.below(2);  // start on the third or fifth of the chord
        for (int half = 0; half < 2; ++half) {
            const auto& rhythm = kRhythms[static_cast<std::size_t>(random_.below(static_cast<int>(kRhythms.size())))];
            for (Note note : rhythm) {
                motif.rhythm.push_back({note.step + 16 * half, note.length});
                // Mostly steps, now and then a leap; strong beats land on chord tones.
                const int move = random_.below(6) == 0 ? (random_.below(2) ? 3 : -3) : random_.below(3) - 1;
                degree = std::clamp(degree + move, -1, 9);
                // On steps 0 and 8 of each bar an odd degree moves to an even neighbour, so 3
                // becomes 2 or 4. This follows the clamp, so -1 can end as -2 and 9 as 10.
                if (note.step % 8 == 0 && degree % 2 != 0) degree += random_.below(2) ? 1 : -1;
                motif.degrees.push_back(degree);
            }
        }
        return motif;
    }

    void makeMotifs() {
        motifA_ = makeMotif();
        motifB_ = makeMotif();
    }

    // Two bars make a phrase and four phrases a cycle, so an eight-bar section sings the whole
    // form once.
    void writeLead(float start, int chordRoot, int barInSection) {
        const int phrase = (barInSection / 2) % 4;  // A A' B A''
        const Motif& motif = phrase == 2 ? motifB_ : motifA_;
        const int half = barInSection % 2;
        const bool ending = phrase == 3 && half == 1;
        for (std::size_t i = 0; i < motif.rhythm.size(); ++i) {
            Note note = motif.rhythm[i];
            // The motif spans two bars; this call plays only the half that belongs to its bar.
            if (note.step / 16 != half) continue;
            // The A' phrase differs from A by raising every third note one scale step.
            int degree = motif.degrees[i] + (phrase == 1 && i % 3 == 2 ? 1 : 0);
            const bool lastNote = i + 1 == motif.rhythm.size();
            if (ending && lastNote) {  // resolve the phrase onto the chord root, held
                degree = 0;
                // A final note at step 14 grows from 2 to 4 sixteenths and rings over the bar
                // line.
                note.length = std::max(note.length, 4);
            }
            // Chord root and degree are added as scale steps before the conversion to semitones,
            // which keeps the tune in key over every chord.
            const int midi = scaleNote(chordRoot + degree) + 12;
            addLead(leadBus_, start + (note.step % 16) * sixteenth(), note.length * sixteenth() * 0.92f, midi,
                    note.step % 4 == 0 ? 1.0f : 0.85f);
        }
    }

    static void mixInto(StereoBuffer& out, StereoBuffer& part, float level) {
        for (std::size_t i = 0; i < part.frames(); ++i) out.add(i, level * part.left(i), level * part.right(i));
    }

    // The first gain decides how hard the loudest moments drive the limiter, so it must come
    // before it; the second sets the level of the limited result. The edges are faded last, over
    // 320 frames or 10 ms.
    std::vector<float> master() {
        std::vector<float>& samples = song_.samples();
        normalisePeak(samples, 1.2f);
        SoftLimiter limiter(kMusicSampleRate, 0.3f);
        limiter.process(samples.data(), static_cast<int>(song_.frames()));
        normalisePeak(samples, 0.8f);
        fadeEdges(samples, 2, kMusicSampleRate / 100);
        // samples refers to a member, so without the move the whole song would be copied.
        return std::move(samples);
    }

    // Held by reference: the plan must outlive the composer.
    const SongPlan& plan_;
    // Feeds the motifs alone; the drums seed their own noise from the time of each note.
    SynthNoise random_;
    StereoBuffer song_;
    StereoBuffer send_;
    StereoBuffer padBus_;
    StereoBuffer arpeggioBus_;
    StereoBuffer leadBus_;
    Motif motifA_;
    Motif motifB_;
};

}  // namespace

// Four beats to the bar: 36 bars at 96 beats per minute last 90 s.
float songSeconds(const SongPlan& plan) { return static_cast<float>(kSongBars) * 4 * 60 / plan.beatsPerMinute; }

// At 96 beats per minute this is 92.5 s, or 2960000 frames.
int songFrames(const SongPlan& plan) {
    const float seconds = songSeconds(plan) + kTailSeconds;  // as the composer's buffers are sized
    return static_cast<int>(static_cast<std::size_t>(seconds * static_cast<float>(kMusicSampleRate)));
}

std::shared_ptr<AudioClip> composeSong(const SongPlan& plan) {
    return finishedClip(plan.name, kMusicSampleRate, 2, Composer(plan).write());
}

}  // namespace engine
