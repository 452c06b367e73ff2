#pragma once
// A value over time from keyframes joined by cubic Hermite segments, for authored response curves
// (torque by revs, grip by slip, volume by speed).
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key
    float outTangent = 0;  // slope leaving this key

    bool operator==(const Keyframe&) const = default;
};

class Curve {
public:
    Curve() = default;
    // Keys in any order; they are kept sorted by time (keys with equal times keep their order).
    explicit Curve(std::vector<Keyframe> keys);

    // Two keys with flat tangents: eases out of the first value and into the second.
    static Curve easeInOut(float t0, float v0, float t1, float v1);
    // A straight line between two keys.
    static Curve linear(float t0, float v0, float t1, float v1);
    static Curve constant(float value);

    void addKey(float time, float value) { addKey(Keyframe{time, value, 0, 0}); }
    void addKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }

    // 0 with no keys; before the first key or after the last, that key's value.
    float evaluate(float t) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
