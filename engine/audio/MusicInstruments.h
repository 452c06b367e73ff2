#pragma once
// The band: drums, bass, pad, lead and pluck voices that write one note each into a stereo buffer.
// Pitches are MIDI note numbers (69 = A4 = 440 Hz); pan runs from -1 (left) to 1 (right).
#include <vector>

#include "engine/audio/StereoBuffer.h"

namespace engine {

float midiToHz(float note);

void addKick(StereoBuffer& out, float at, float velocity);
void addSnare(StereoBuffer& out, float at, float velocity);
void addHat(StereoBuffer& out, float at, float velocity, bool open);
void addBass(StereoBuffer& out, float at, float seconds, int note, float velocity);
void addPad(StereoBuffer& out, float at, float seconds, const std::vector<int>& notes, float velocity);
void addLead(StereoBuffer& out, float at, float seconds, int note, float velocity);
void addPluck(StereoBuffer& out, float at, int note, float velocity, float pan);

}  // namespace engine
