#pragma once
// The walking character's figure: arms and legs swing about the shoulders and hips with the
// character's speed, blending an idle sway, a walk and a run.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WalkingFigure : public engine::Component {
public:
    engine::Ref<engine::SceneObject> leftArm, rightArm, leftLeg, rightLeg;
    float walkSpeed = 2;
    float runSpeed = 5.3f;

    struct Pose {
        float swingDegrees = 0;  // largest limb angle either side
        float stepsPerSecond = 0;
    };
    // The pose blended for this ground speed: idle at rest, walk at walkSpeed, run at runSpeed and above.
    Pose poseFor(float speed) const;

    void onUpdate() override;

    float phase = 0;  // radians through the stride

private:
    void swing(float degrees);
};
