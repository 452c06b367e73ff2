/*
 * Steers an orbit through one smoothed value, x. Each update lets either a drag or the idle spin
 * set the speed that x eases towards, and eases the main camera's field of view along with it. The
 * object then turns around vehicleRoot by x, if there is one.
 */
#include "game/camera/CameraRotateCar.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"

LANEWAY_COMPONENT(CameraRotateCar) {
    t.field("cameraRotateSpeed", &CameraRotateCar::cameraRotateSpeed);
    t.field("vehicleRoot", &CameraRotateCar::vehicleRoot);
    t.field("x", &CameraRotateCar::x);
    t.field("canControl", &CameraRotateCar::canControl);
}

void CameraRotateCar::onUpdate() {
    const float dt = time().deltaTime();
    const engine::Input& input = engine::input();
    if (canControl && input.touchCount() == 1) {
        const engine::Touch& touch = input.touch(0);
        // A single finger that rests runs neither branch, so x and the field of view hold their
        // last values.
        if (touch.phase == engine::TouchPhase::Moved)
            followDrag(engine::clamp(touch.deltaPosition.x, -kMaxDragPixels, kMaxDragPixels), dt);
    } else {
        idle(dt);
    }
    if (vehicleRoot) transform().rotateAround(vehicleRoot->transform().position(), engine::Vector3::up(), x);
}

void CameraRotateCar::followDrag(float drag, float dt) {
    // At speed 5 and drag 2 the target is 10, so with dt 0.02 x goes from 0 to 0.6. The clamp
    // keeps a long frame from overshooting.
    x += (cameraRotateSpeed * drag - x) * engine::clamp01(dt * 3);
    easeFieldOfView(kZoomedFieldOfView, dt, true);
}

void CameraRotateCar::idle(float dt) {
    x += (cameraRotateSpeed * kIdleDrag - x) * engine::clamp01(dt * 3);
    easeFieldOfView(kWideFieldOfView, dt, false);
}

void CameraRotateCar::easeFieldOfView(float target, float dt, bool clampFirst) {
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    float fov = camera->fieldOfView;
    if (clampFirst) fov = engine::clamp(fov, kZoomedFieldOfView, kWideFieldOfView);
    camera->fieldOfView = engine::lerp(fov, target, engine::clamp01(dt));
}
