#pragma once
// A plain follow camera for the drive test pad: it stays behind and above the named car, eased
// toward its place every frame, and looks a little above the car.
#include <string>

#include "engine/core/Component.h"

class DriveTestFollowCamera : public engine::Component {
public:
    std::string targetName = "Player";
    float distance = 6.5f;
    float height = 2.3f;
    float lookHeight = 1;
    // How quickly the camera catches up, per second.
    float follow = 5;

    void onLateUpdate() override;

private:
    engine::Ref<engine::SceneObject> target_;
};
