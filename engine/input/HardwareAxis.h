#pragma once
// A named axis read from keys and a gamepad stick, smoothed the usual way for digital input:
//   - keys move the value towards -1, 0 or +1 at `sensitivity` units per second and let it fall back
//     to 0 at `gravity` units per second once released; pressing the opposite key first snaps to 0;
//   - the stick is analog and is used as it is, inside a dead zone of 0.19 it reads 0;
//   - the axis reads whichever of the two is further from 0.
#include <string>
#include <vector>

namespace engine {

class Input;

struct HardwareAxisBinding {
    std::string name;
    std::vector<std::string> negativeKeys;  // canonical key names
    std::vector<std::string> positiveKeys;
    int stickAxis = -1;                     // a GamepadAxis, or -1 for none
    float gravity = 3;
    float sensitivity = 3;
};

class HardwareAxis {
public:
    static constexpr float kStickDeadZone = 0.19f;

    explicit HardwareAxis(HardwareAxisBinding binding) : binding_(std::move(binding)) {}

    const std::string& name() const { return binding_.name; }
    void update(const Input& input, float dt);
    float value() const;
    // Unsmoothed: -1, 0 or +1 from the keys, or the stick.
    float raw() const;

private:
    float keyTarget(const Input& input) const;

    HardwareAxisBinding binding_;
    float keyValue_ = 0;
    float keyRaw_ = 0;
    float stick_ = 0;
};

}  // namespace engine
