#pragma once
// Space for the mix: a stereo echo for the lead and a small room reverb for everything on the send.
#include "engine/audio/StereoBuffer.h"

namespace engine {

// Adds to out the echoes of source: delaySeconds apart, alternating ears, each feedback times quieter.
void addPingPongEcho(StereoBuffer& out, StereoBuffer& source, float delaySeconds, float feedback, float level);
// Adds to out a diffuse reverb of source (parallel combs into series all-passes, different per ear).
void addReverb(StereoBuffer& out, StereoBuffer& source, float level);

}  // namespace engine
