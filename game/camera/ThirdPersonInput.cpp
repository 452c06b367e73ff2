/*
 * Steers the main camera around the walking character. Each update adds the touch drag to
 * CameraAngle, turns that angle into targetCameraPosition and moves the camera part of the way
 * there, so the state being smoothed is the camera's own position. onStart only works out a first
 * target from a closer offset and does not move the camera.
 */
#include "game/camera/ThirdPersonInput.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/camera/FixedTouchField.h"

LANEWAY_COMPONENT(ThirdPersonInput) {
    using M = ThirdPersonInput;
    t.field("TouchField", &M::TouchField);
    t.field("CameraAngle", &M::CameraAngle);
    t.field("CameraAngleSpeed", &M::CameraAngleSpeed);
    t.field("targetCameraPosition", &M::targetCameraPosition);
}

namespace {
constexpr engine::Vector3 kStartOffset{0, 3, 8};
constexpr engine::Vector3 kFollowOffset{0, 4.5f, 10};
constexpr float kFollowRate = 5;
constexpr float kLookHeight = 2;
}  // namespace

// At angle 0 the offset applies unturned, so {0, 4.5, 10} aims 10 along world +Z; the character's
// own heading plays no part.
engine::Vector3 ThirdPersonInput::cameraTarget(engine::Vector3 character, engine::Vector3 offset, float angleDegrees) {
    return character + engine::Quaternion::angleAxis(angleDegrees, engine::Vector3::up()) * offset;
}

void ThirdPersonInput::onStart() { targetCameraPosition = cameraTarget(transform().position(), kStartOffset, CameraAngle); }

// The character moved in the physics steps before this update.
void ThirdPersonInput::onUpdate() {
    if (TouchField) CameraAngle += TouchField->TouchDist.x * CameraAngleSpeed;
    const engine::Vector3 character = transform().position();
    targetCameraPosition = cameraTarget(character, kFollowOffset, CameraAngle);
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return;
    engine::Transform& view = camera->transform();
    // A 0.02 s frame closes a tenth of the gap; from 0.2 s on the clamp makes the step land on the
    // target instead of overshooting it.
    view.setPosition(engine::lerp(view.position(), targetCameraPosition, std::clamp(time().deltaTime() * kFollowRate, 0.0f, 1.0f)));
    view.lookAt(character + engine::Vector3{0, kLookHeight, 0}, engine::Vector3::up());
}
