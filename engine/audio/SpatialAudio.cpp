#include "engine/audio/SpatialAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

namespace {
// Fully to one side still leaks a little into the far ear, as heads do; full separation sounds odd.
constexpr float kPanSpread = 0.8f;
// Keeps the doppler ratio finite near the speed of sound.
constexpr float kMaximumDopplerSpeed = 0.5f * kSpeedOfSound;
constexpr float kNearlyZero = 1e-4f;
}  // namespace

float logarithmicRolloff(float distance, float minDistance, float maxDistance) {
    const float nearest = std::max(minDistance, kNearlyZero);
    const float farthest = std::max(maxDistance, nearest);
    return nearest / std::clamp(distance, nearest, farthest);
}

float dopplerPitch(const ListenerPose& listener, const EmitterPose& emitter, float dopplerLevel) {
    const Vector3 toEmitter = emitter.position - listener.position;
    const float distance = toEmitter.length();
    if (distance < kNearlyZero || dopplerLevel <= 0) return 1;
    const Vector3 direction = toEmitter / distance;
    auto speedAlong = [&](Vector3 velocity) {
        return std::clamp(dot(velocity, direction) * dopplerLevel, -kMaximumDopplerSpeed, kMaximumDopplerSpeed);
    };
    // The listener closing in raises the pitch; the emitter moving away lowers it.
    return (kSpeedOfSound + speedAlong(listener.velocity)) / (kSpeedOfSound + speedAlong(emitter.velocity));
}

SpatialMix spatialise(const ListenerPose& listener, const EmitterPose& emitter, const SpatialSettings& settings) {
    const float blend = clamp01(settings.spatialBlend);
    if (blend <= 0) return {};
    const Vector3 local = inverse(listener.rotation) * (emitter.position - listener.position);
    const float distance = local.length();
    const float pan = distance < kNearlyZero ? 0.0f : clamp(local.x / distance, -1.0f, 1.0f) * kPanSpread;
    const float angle = (pan + 1.0f) * kPi / 4.0f;
    const float attenuation = logarithmicRolloff(distance, settings.minDistance, settings.maxDistance);
    // Equal-power panning scaled so that a sound straight ahead keeps unit gain in both ears.
    const float placedLeft = std::cos(angle) * std::sqrt(2.0f) * attenuation;
    const float placedRight = std::sin(angle) * std::sqrt(2.0f) * attenuation;
    return {lerp(1.0f, placedLeft, blend), lerp(1.0f, placedRight, blend), spatialPitch(listener, emitter, settings)};
}

float spatialPitch(const ListenerPose& listener, const EmitterPose& emitter, const SpatialSettings& settings) {
    const float blend = clamp01(settings.spatialBlend);
    if (blend <= 0) return SpatialMix{}.pitch;
    return lerp(1.0f, dopplerPitch(listener, emitter, settings.dopplerLevel), blend);
}

}  // namespace engine
