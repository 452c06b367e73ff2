// Vel_CarCamera's chase: the physics step (reverse swing, field of view) and the late update.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxes.h"
#include "engine/math/MathUtil.h"
#include "game/camera/Vel_CarCamera.h"

void Vel_CarCamera::onPhysicsStep() {
    if (!chasing()) return;
    const float carYaw = car->transform().eulerAngles().y;
    // Only an input of exactly -1 turns the view: a car heading 90 then gets a target of 270,
    // while partial reverse keeps 90. trail eases towards this yaw in the late update.
    rotationVector.y = reverseSwingInput() == -1 ? carYaw + 180 : carYaw;
    const engine::Vector3 velocity = carBody ? carBody->velocity() : engine::Vector3::zero();
    if (carCamera) carCamera->fieldOfView = DefaultFOV + velocity.length() * zoomRatio * time().deltaTime();
}

// Full reverse while rolling backwards swings the view round to look from the front.
float Vel_CarCamera::reverseSwingInput() const {
    if (!carBody) return 0;
    const float forwardSpeed = car->transform().inverseTransformDirection(carBody->velocity()).z;
    // The 0 returned here cannot equal the -1 that the physics step tests for, so a slow or
    // forward-moving car keeps the view behind it.
    if (forwardSpeed >= -kReverseSwingSpeed) return 0;
    return mobile ? engine::virtualAxes().value("Vertical") : engine::input().axis("Vertical");
}

// The order matters: the lean uses the speedFactor left by the previous late update, the shake
// uses the fresh one, and the newly eased height reaches trail only next time.
void Vel_CarCamera::onLateUpdate() {
    if (!chasing()) return;
    const float dt = time().deltaTime();
    trail(dt);
    leanIntoSteering(dt);
    updateSpeedFactor(dt);
    shake();
}

// Yaw the short way round, height, place behind the car, look at it.
void Vel_CarCamera::trail(float dt) {
    engine::Transform& rig = transform();
    const engine::Vector3 carPosition = car->transform().position();
    const float yaw = engine::lerpAngle(rig.eulerAngles().y, rotationVector.y, rotationDamping * dt);
    const float wantedHeight = carPosition.y + height;
    const float newHeight = engine::lerp(rig.position().y, wantedHeight, heightDamping * dt);
    const float radians = yaw * engine::kDeg2Rad;
    const engine::Vector3 behind = carPosition - engine::Vector3{std::sin(radians), 0, std::cos(radians)} * distance;
    position = {behind.x, newHeight, behind.z};
    // Both ends share x and z, so cameraFollowSpeed blends only the height: 1 gives the damped
    // height, 0 the car's own.
    rig.setPosition(engine::lerp(behind, position, engine::clamp01(cameraFollowSpeed)));
    rig.lookAt(carPosition);
}

// The lean is a turn about the camera's local Y axis. With dt 0.02, rotationSpeed 12 and
// speedFactor 0.5 the step is 0.12 degrees, doubled when the view already leans that way or the
// steering is let go; at speedFactor 0 the lean holds still.
void Vel_CarCamera::leanIntoSteering(float dt) {
    const float steering = engine::input().axis("Horizontal");
    const float step = dt * rotationSpeed * speedFactor;
    float target = 0;
    float scale = 2;
    if (steering > 0) {
        target = maxRotation;
        scale = rotation > 0 ? 2 : 1;
    } else if (steering < 0) {
        target = -maxRotation;
        scale = rotation <= 0 ? 2 : 1;
    }
    rotation = engine::moveTowards(rotation, target, step * scale);
    if (!carCamera) return;
    const engine::Vector3 euler = carCamera->transform().localEulerAngles();
    carCamera->transform().setLocalEulerAngles({euler.x, rotation, euler.z});
}

void Vel_CarCamera::updateSpeedFactor(float dt) {
    if (!carController) return;
    speedFactor = carController->speed / carController->topSpeed;
    const float blend = engine::clamp01(dt);
    if (carController->nitroOn) {
        // Nitro doubles the ratio: 0.6 becomes 1.2, which passes the default shake threshold of
        // 0.85 and, by default, raises the height target to 2.1 + 0.4 * 1.2 = 2.58.
        speedFactor *= 2;
        zoomRatio += (nitroZoomRatio - zoomRatio) * blend;
        height += (normalHeight + nitroHeightMultiplier * speedFactor - height) * blend;
    } else {
        zoomRatio += (normalZoomRation - zoomRatio) * blend;
        height += (normalHeight - height) * blend;
    }
}

void Vel_CarCamera::shake() {
    if (!carCamera) return;
    engine::Vector3 offset;
    if (cameraShake && speedFactor > shakeStartSpeedFactor)
        offset = engine().random().insideUnitSphere() * shakeAmount * speedFactor;
    // Set from camStartPos every time, so shakes do not add up and a zero offset brings the camera
    // back to rest.
    carCamera->transform().setLocalPosition(camStartPos + offset);
}
