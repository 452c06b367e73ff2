#pragma once
// The walking view: the main camera trails the character from behind and above, and a drag on the
// touch field swings it round the character.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class FixedTouchField;

class ThirdPersonInput : public engine::Component {
public:
    engine::Ref<FixedTouchField> TouchField;
    float CameraAngle = 0;
    float CameraAngleSpeed = 0.2f;
    engine::Vector3 targetCameraPosition;

    void onStart() override;
    void onUpdate() override;

    // Where the camera aims to be for this angle: the offset turned about the world up axis.
    static engine::Vector3 cameraTarget(engine::Vector3 character, engine::Vector3 offset, float angleDegrees);
};
