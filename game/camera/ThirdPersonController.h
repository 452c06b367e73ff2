#pragma once
// The walking character: drives the object's CharacterMotor from the movement axes (walk, sprint,
// jump, relative to the view), finds the car door it stands at and picks up coins on foot.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterMotor;
}
class CameraSwitchController;
class FreeDriveScoring;

class ThirdPersonController : public engine::Component {
public:
    std::string sprintKey = "Left Shift";
    std::string jumpKey = "Space";
    FreeDriveScoring* Vel_OpenWorldManagerScr = nullptr;
    engine::Ref<CameraSwitchController> CameraSwitchControllerScr;
    bool playerInside = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // The on-foot jump button.
    void Jump();

private:
    void steerMotor();
    engine::CharacterMotor* motor_ = nullptr;
};
