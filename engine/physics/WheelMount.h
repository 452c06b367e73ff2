#pragma once
// Where a wheel sits on its body, in the frame of the body's centre of mass. The wheel solver
// places each wheel from the body's Bullet pose with it instead of reading scene transforms, which
// the body's move after every step would make it rebuild. It is worked out again only when the
// wheel's pose relative to the body changes (the wheel or an object between them moved or scaled,
// the body was scaled, the wheel's centre or the body's centre of mass changed).
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;
class Wheel;

class WheelMount {
public:
    // Wheel centre at full compression and the wheel object's axes, in the body's frame.
    Vector3 center;
    Vector3 right;
    Vector3 up;
    Vector3 forward;

    // Brings the mount up to date; `body` is the transform of the wheel's Rigidbody.
    void update(const Wheel& wheel, const Transform& body, Vector3 bodyScale, Vector3 centerOfMass);

private:
    struct LocalPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        // Exact: any change, however small, moves the wheel.
        bool operator==(const LocalPose& o) const;
    };
    static LocalPose localPoseOf(const Transform& t);
    bool matches(const Wheel& wheel, const Transform& body, Vector3 bodyScale, Vector3 centerOfMass) const;

    // The local poses from the wheel's object up to, not including, the body's object.
    std::vector<LocalPose> links_;
    const Transform* body_ = nullptr;
    Vector3 bodyScale_;
    Vector3 centerOfMass_;
    Vector3 wheelCenter_;
};

}  // namespace engine
