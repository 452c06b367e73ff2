#pragma once
// Writes a whole song from a short plan: chords per bar, a bass line, drums, a pad, an arpeggio and a
// generated melody, arranged in sections (intro, verse, chorus, break, chorus, outro) so that it builds
// and breathes. Deterministic: the plan's seed fixes every choice.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class BassStyle { Eighths, Offbeat, Syncopated };
enum class DrumStyle { Backbeat, FourOnTheFloor, HalfTime };

struct SongPlan {
    std::string name;
    float beatsPerMinute;
    int tonic;   // MIDI note of the key's root, around the third octave
    bool minor;
    std::array<int, 4> verseChords;   // scale degrees (0 = tonic), one chord per bar
    std::array<int, 4> chorusChords;
    BassStyle bass;
    DrumStyle drums;
    std::uint32_t seed;
};

inline constexpr int kMusicSampleRate = 32000;
inline constexpr int kSongBars = 36;

float songSeconds(const SongPlan& plan);
// The length of the composed clip (the song and its last echoes), known without composing it.
int songFrames(const SongPlan& plan);
std::shared_ptr<AudioClip> composeSong(const SongPlan& plan);

}  // namespace engine
