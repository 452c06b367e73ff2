/*
 * Draws numbers from one seeded generator, so results depend on the seed and on the order of
 * calls. The sphere and circle methods draw points in the enclosing cube or square until one fits,
 * so they use a varying number of draws.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the minus one: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator_);
}

float Random::range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw on a closed interval: scale a 24-bit integer so both ends are reachable.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> distribution(0, kSteps);
    float t = static_cast<float>(distribution(generator_)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrLength() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        if (p.sqrLength() > 1e-6f) return p.normalized();
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrLength() <= 1.0f) return p;
    }
}

}  // namespace engine
