/*
 * Swings the limbs from the velocity of the CharacterMotor found on this object or a parent. Each
 * update turns ground speed into a swing size and a step rate, advances phase by that rate and
 * pitches the limbs by its sine. phase carries over between updates, so a change of speed alters
 * the pace without restarting the stride.
 */
#include "game/camera/WalkingFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CharacterMotor.h"

LANEWAY_COMPONENT(WalkingFigure) {
    using M = WalkingFigure;
    t.field("leftArm", &M::leftArm);
    t.field("rightArm", &M::rightArm);
    t.field("leftLeg", &M::leftLeg);
    t.field("rightLeg", &M::rightLeg);
    t.field("walkSpeed", &M::walkSpeed);
    t.field("runSpeed", &M::runSpeed);
    t.field("phase", &M::phase);
}

namespace {
constexpr WalkingFigure::Pose kIdle{3, 0.4f};
constexpr WalkingFigure::Pose kWalk{28, 1.8f};
constexpr WalkingFigure::Pose kRun{55, 2.8f};
constexpr float kTwoPi = 6.2831853f;

WalkingFigure::Pose blend(WalkingFigure::Pose a, WalkingFigure::Pose b, float t) {
    return {engine::lerp(a.swingDegrees, b.swingDegrees, t), engine::lerp(a.stepsPerSecond, b.stepsPerSecond, t)};
}

void setPitch(const engine::Ref<engine::SceneObject>& limb, float degrees) {
    if (limb) limb->transform().setLocalEulerAngles({degrees, 0, 0});
}
}  // namespace

WalkingFigure::Pose WalkingFigure::poseFor(float speed) const {
    // With walkSpeed 2, a speed of 1 is halfway from idle to walk: 15.5 degrees at 1.1 steps per
    // second. The zero check avoids a division by zero and picks the full walk.
    if (speed <= walkSpeed) return blend(kIdle, kWalk, walkSpeed > 0 ? speed / walkSpeed : 1);
    return blend(kWalk, kRun, runSpeed > walkSpeed ? (speed - walkSpeed) / (runSpeed - walkSpeed) : 1);
}

void WalkingFigure::onUpdate() {
    const auto* motor = object().getComponentInParent<engine::CharacterMotor>();
    const engine::Vector3 v = motor ? motor->velocity() : engine::Vector3{};
    // Vertical speed is left out, so a jump or fall does not quicken the limbs.
    const Pose pose = poseFor(std::sqrt(v.x * v.x + v.z * v.z));
    // Wrapping by a full turn leaves the sine unchanged and keeps phase small enough to stay
    // precise.
    phase = std::fmod(phase + time().deltaTime() * pose.stepsPerSecond * kTwoPi, kTwoPi);
    swing(pose.swingDegrees * std::sin(phase));
}

// Opposite arm and leg move together, as people walk.
void WalkingFigure::swing(float degrees) {
    setPitch(leftArm, degrees);
    setPitch(rightLeg, degrees);
    setPitch(rightArm, -degrees);
    setPitch(leftLeg, -degrees);
}
