#pragma once
// Seedable random numbers. Integer ranges exclude the upper bound; float ranges include it.
#include <cstdint>
#include <random>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 5489u) : generator_(seed) {}
    void seed(std::uint64_t seed) { generator_.seed(seed); }

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    float range(float min, float max);
    // [0, 1].
    float value() { return range(0.0f, 1.0f); }
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
