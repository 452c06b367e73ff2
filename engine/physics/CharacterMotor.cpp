#include "engine/physics/CharacterMotor.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/FieldCodec.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CapsuleSweep.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

LANEWAY_COMPONENT(CharacterMotor) {
    t.inherits<Collider>();
    t.field("radius", &CharacterMotor::radius);
    t.field("height", &CharacterMotor::height);
    t.field("stepOffset", &CharacterMotor::stepOffset);
    t.field("slopeLimit", &CharacterMotor::slopeLimit);
    t.field("skinWidth", &CharacterMotor::skinWidth);
    t.field("walkSpeed", &CharacterMotor::walkSpeed);
    t.field("sprintSpeed", &CharacterMotor::sprintSpeed);
    t.field("speedChangeRate", &CharacterMotor::speedChangeRate);
    t.field("jumpHeight", &CharacterMotor::jumpHeight);
    t.field("gravityScale", &CharacterMotor::gravityScale);
    t.field("turnSpeed", &CharacterMotor::turnSpeed);
    t.field("moveInput", &CharacterMotor::moveInput);
    t.field("sprint", &CharacterMotor::sprint);
    t.field("viewYaw", &CharacterMotor::viewYaw);
    t.property("isGrounded", &CharacterMotor::isGrounded);
    t.property("velocity", &CharacterMotor::velocity);
    t.operation("Jump", &CharacterMotor::jump);
}

namespace {
// Collide-and-slide passes per move: enough for a corner and the floor.
constexpr int kSlidePasses = 4;
// Passes that push the capsule out of what moved into it.
constexpr int kDepenetrationPasses = 3;
constexpr float kShortestMove = 1e-5f;
// How far beyond an edge under the capsule the ground is looked at, and from how high.
constexpr float kEdgeProbeReach = 0.02f;
constexpr float kEdgeProbeHeight = 0.05f;

float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }
Vector3 flat(Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

CharacterMotor::CharacterMotor() { center = {0, 0.9f, 0}; }

std::unique_ptr<btCollisionShape> CharacterMotor::createShape(Vector3) const {
    if (!checkPositive(*this, "radius", radius) || !checkPositive(*this, "height", height)) return nullptr;
    return std::make_unique<btCapsuleShape>(radius, std::fmax(0.0f, height - 2 * radius));
}

bool CharacterMotor::hasUsableShape() const {
    return std::isfinite(radius) && radius > 0 && std::isfinite(height) && height > 0;
}

void CharacterMotor::onDisable() {
    Collider::onDisable();
    grounded_ = false;
    jumpRequested_ = false;
    horizontalVelocity_ = {};
    verticalSpeed_ = 0;
    velocity_ = {};
}

// ---- locomotion -------------------------------------------------------------------------------

Vector3 CharacterMotor::wantedVelocity() const {
    const Vector2 input{finiteOrZero(moveInput.x), finiteOrZero(moveInput.y)};
    const float amount = std::fmin(1.0f, input.length());
    if (amount < 1e-4f) return {};
    const Vector3 heading = Quaternion::angleAxis(finiteOrZero(viewYaw), Vector3::up()) * Vector3{input.x, 0, input.y};
    return normalized(heading) * (amount * finiteOrZero(sprint ? sprintSpeed : walkSpeed));
}

void CharacterMotor::faceTowards(Vector3 direction, float dt) {
    if (sqrLength(direction) < 1e-8f) return;
    Transform& t = transform();
    t.setRotation(rotateTowards(t.rotation(), Quaternion::lookRotation(direction), finiteOrZero(turnSpeed) * dt));
}

void CharacterMotor::onPhysicsStep() {
    const float dt = time().deltaTime();
    if (!(dt > 0)) return;
    const float gravity = scene().service<PhysicsWorld>().gravity().y * finiteOrZero(gravityScale);
    const Vector3 wanted = wantedVelocity();
    horizontalVelocity_ = moveTowards(horizontalVelocity_, wanted, std::fmax(0.0f, finiteOrZero(speedChangeRate)) * dt);
    if (grounded_ && verticalSpeed_ < 0) verticalSpeed_ = 0;
    if (jumpRequested_ && grounded_) verticalSpeed_ = std::sqrt(2 * std::fmax(0.0f, finiteOrZero(jumpHeight) * -gravity));
    jumpRequested_ = false;
    // The mean of the speeds at both ends of the step: exact under constant gravity.
    const float before = verticalSpeed_;
    verticalSpeed_ += gravity * dt;
    const Vector3 start = transform().position();
    move(horizontalVelocity_ * dt + Vector3::up() * (0.5f * (before + verticalSpeed_) * dt));
    velocity_ = (transform().position() - start) / dt;
    if (hitCeiling_ && verticalSpeed_ > 0) verticalSpeed_ = 0;
    faceTowards(wanted, dt);
}

// ---- moving -----------------------------------------------------------------------------------

void CharacterMotor::move(Vector3 displacement) {
    if (!isFinite(displacement) || !hasUsableShape() || !isActiveAndEnabled()) return;
    PhysicsWorld& world = scene().service<PhysicsWorld>();
    world.refresh();
    const CapsuleSweep sweep(*world.world_, *this, radius, height);
    Transform& t = transform();
    const Vector3 offset = t.rotation() * center;
    const Vector3 start = outOfOverlaps(sweep, t.position() + offset);
    const Vector3 horizontal = flat(displacement);
    const float snap = grounded_ && displacement.y <= 0 ? std::fmax(0.0f, finiteOrZero(stepOffset)) : 0.0f;
    const float stepUp = sqrLength(horizontal) > 0 ? snap : 0.0f;
    const float highestStep = start.y - 0.5f * height + std::fmax(0.0f, finiteOrZero(stepOffset));
    Outcome outcome = attempt(sweep, start, horizontal, displacement.y, stepUp, snap, highestStep);
    // A step that ends on ground too steep to stand on was a slope, not a step.
    if (outcome.steep && stepUp > 0) outcome = attempt(sweep, start, horizontal, displacement.y, 0, snap, highestStep);
    grounded_ = outcome.grounded;
    hitCeiling_ = outcome.ceiling;
    t.setPosition(outcome.center - offset);
}

Vector3 CharacterMotor::outOfOverlaps(const CapsuleSweep& sweep, Vector3 center) const {
    for (int i = 0; i < kDepenetrationPasses; ++i) {
        const Vector3 push = sweep.depenetration(center);
        if (sqrLength(push) < kShortestMove * kShortestMove) break;
        center += push + normalized(push) * skinWidth;
    }
    return center;
}

CharacterMotor::Outcome CharacterMotor::attempt(const CapsuleSweep& sweep, Vector3 start, Vector3 horizontal,
                                                float vertical, float stepUp, float snap, float highestStep) const {
    Outcome outcome{start};
    float raised = 0;
    if (stepUp > 0) {
        const auto hit = sweep.cast(outcome.center, Vector3::up() * stepUp);
        raised = hit ? std::fmax(0.0f, hit->distance - skinWidth) : stepUp;
        outcome.center += Vector3::up() * raised;
    }
    outcome.center = slide(sweep, outcome.center, horizontal, true);
    if (vertical > 0) {
        const auto hit = sweep.cast(outcome.center, Vector3::up() * vertical);
        outcome.ceiling = hit.has_value();
        outcome.center += Vector3::up() * (hit ? std::fmax(0.0f, hit->distance - skinWidth) : vertical);
    }
    descend(sweep, outcome, raised + std::fmax(0.0f, -vertical), snap, highestStep);
    return outcome;
}

// Moves along `motion`, sliding along what it meets. With wallsOnly every surface stops only the
// horizontal part of the motion, so walking never climbs anything by itself (steps do that).
Vector3 CharacterMotor::slide(const CapsuleSweep& sweep, Vector3 center, Vector3 motion, bool wallsOnly) const {
    for (int pass = 0; pass < kSlidePasses && motion.length() > kShortestMove; ++pass) {
        const auto hit = sweep.cast(center, motion);
        if (!hit) return center + motion;
        const float length = motion.length();
        const Vector3 direction = motion / length;
        center += direction * std::fmax(0.0f, hit->distance - skinWidth);
        Vector3 normal = wallsOnly ? normalized(flat(hit->normal)) : hit->normal;
        if (normal == Vector3{}) break;
        const Vector3 rest = direction * (length - hit->distance);
        motion = rest - normal * dot(rest, normal);
    }
    return center;
}

// Comes down by `drop`, or up to `snap` further onto walkable ground, which makes it grounded.
// Ground too steep to stand on makes the rest of the drop slide down along it.
void CharacterMotor::descend(const CapsuleSweep& sweep, Outcome& outcome, float drop, float snap,
                             float highestStep) const {
    const float reach = drop + std::fmax(snap, 2 * skinWidth);
    const auto hit = sweep.cast(outcome.center, Vector3::down() * reach);
    if (hit && walkable(sweep, hit->point, hit->normal, outcome.center, highestStep)) {
        outcome.center += Vector3::down() * std::fmax(0.0f, hit->distance - skinWidth);
        outcome.grounded = true;
        return;
    }
    if (!hit || hit->distance > drop) {
        outcome.center += Vector3::down() * drop;
        return;
    }
    outcome.steep = true;
    const float before = std::fmax(0.0f, hit->distance - skinWidth);
    outcome.center += Vector3::down() * before;
    const Vector3 rest = Vector3::down() * (drop - before);
    outcome.center = slide(sweep, outcome.center, rest - hit->normal * dot(rest, hit->normal), false);
}

// Ground within the slope limit. A step's edge under the capsule touches it with a slanted normal,
// so a slanted touch is judged by the surface just beyond the edge, which must be low enough to
// step onto (no higher than highestStep).
bool CharacterMotor::walkable(const CapsuleSweep& sweep, Vector3 point, Vector3 normal, Vector3 center,
                              float highestStep) const {
    const float lowest = std::cos(clamp(finiteOrZero(slopeLimit), 0.0f, 90.0f) * kDeg2Rad) - 1e-4f;
    if (normal.y >= lowest) return true;
    const Vector3 outward = normalized(flat(point - center));
    if (outward == Vector3{}) return false;
    const auto beyond = sweep.surfaceBelow(point + outward * kEdgeProbeReach + Vector3::up() * kEdgeProbeHeight,
                                           2 * kEdgeProbeHeight);
    return beyond && beyond->normal.y >= lowest && beyond->point.y <= highestStep;
}

}  // namespace engine
