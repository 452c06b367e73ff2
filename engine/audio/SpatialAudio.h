#pragma once
// How a sound placed in the world reaches the listener's two ears: logarithmic roll-off with distance,
// equal-power panning by direction, and the doppler shift of the two velocities.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ListenerPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 velocity;
};

struct EmitterPose {
    Vector3 position;
    Vector3 velocity;
};

struct SpatialSettings {
    float spatialBlend = 0;  // 0 plain stereo, 1 fully placed in the world
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;
};

struct SpatialMix {
    float left = 1;
    float right = 1;
    float pitch = 1;
};

inline constexpr float kSpeedOfSound = 343.0f;

// 1 up to minDistance, then minDistance / distance, held at its maxDistance value beyond that.
float logarithmicRolloff(float distance, float minDistance, float maxDistance);
// Pitch factor for an emitter and a listener in motion, the velocities scaled by the doppler level.
float dopplerPitch(const ListenerPose& listener, const EmitterPose& emitter, float dopplerLevel);
SpatialMix spatialise(const ListenerPose& listener, const EmitterPose& emitter, const SpatialSettings& settings);
// The pitch of spatialise alone, for voices whose gains nobody hears.
float spatialPitch(const ListenerPose& listener, const EmitterPose& emitter, const SpatialSettings& settings);

}  // namespace engine
