#pragma once
// Circles the camera object around a displayed car: a slow idle spin, faster while one finger (or the
// mouse) drags sideways, with a slight zoom-in of the main camera during the drag. Showroom screens
// switch the drag off through canControl while the player works a slider.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CameraRotateCar : public engine::Component {
public:
    float cameraRotateSpeed = 5;              // degrees per frame per pixel of drag, and of the idle spin
    engine::Ref<engine::SceneObject> vehicleRoot;  // the orbit centre
    float x = 0;                              // current orbit speed, degrees per frame
    bool canControl = true;                   // drags turn the view only while set

    static constexpr float kMaxDragPixels = 2;
    static constexpr float kIdleDrag = 0.02f;
    static constexpr float kZoomedFieldOfView = 50;
    static constexpr float kWideFieldOfView = 60;

    void onUpdate() override;

private:
    void followDrag(float drag, float dt);
    void idle(float dt);
    void easeFieldOfView(float target, float dt, bool clampFirst);
};
