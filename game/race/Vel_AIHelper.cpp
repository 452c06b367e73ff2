#include "game/race/Vel_AIHelper.h"

#include <algorithm>
#include <bit>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/race/Vel_AIDetection.h"
#include "game/race/Vel_SceneManager.h"
#include "game/vehicle/Vel_CarController.h"

using RoutePoint = Vel_WaypointCircuit::RoutePoint;

LANEWAY_ENUM(ProgressStyle, {{"SmoothAlongRoute", 0}, {"PointToPoint", 1}});
LANEWAY_ENUM(BrakeCondition, {{"NeverBrake", 0}, {"TargetDirectionDifference", 1}, {"TargetDistance", 2}});

LANEWAY_STRUCT(RoutePoint) {
    t.field("position", &RoutePoint::position);
    t.field("direction", &RoutePoint::direction);
}

LANEWAY_COMPONENT(Vel_AIHelper) {
    using A = Vel_AIHelper;
    t.field("circuit", &A::circuit);
    t.field("target", &A::target);
    t.field("detection", &A::detection);
    t.field("sceneManager", &A::sceneManager);
    t.field("carController", &A::carController);
    t.field("lookDistance", &A::lookDistance);
    t.field("speedAddLookAhead", &A::speedAddLookAhead);
    t.field("cautiousAngle", &A::cautiousAngle);
    t.field("cautiousDistance", &A::cautiousDistance);
    t.field("cautiousAngularVelocity", &A::cautiousAngularVelocity);
    t.field("progressStyle", &A::progressStyle);
    t.field("reachTargetThreshold", &A::reachTargetThreshold);
    t.field("pointToPointThreshold", &A::pointToPointThreshold);
    t.field("m_BrakeCondition", &A::m_BrakeCondition);
    t.field("maxSpeedFactor", &A::maxSpeedFactor);
    t.field("steerSensitivity", &A::steerSensitivity);
    t.field("AccelerationSensitivity", &A::AccelerationSensitivity);
    t.field("BrakeSensitivity", &A::BrakeSensitivity);
    t.field("defaultSteerSensitivity", &A::defaultSteerSensitivity);
    t.field("respawnYOffset", &A::respawnYOffset);
    t.field("stuckSpeedFactor", &A::stuckSpeedFactor);
    t.field("stuckReset", &A::stuckReset);
    t.field("resetAfter", &A::resetAfter);
    t.field("timer", &A::timer);
    t.field("stuckTimer", &A::stuckTimer);
    t.field("tempPosition", &A::tempPosition);
    t.field("avoidPathOffset", &A::avoidPathOffset);
    t.field("routePointTargetPosition", &A::routePointTargetPosition);
    t.field("rotationSpeed", &A::rotationSpeed);
    t.field("opponentNumber", &A::opponentNumber);
    t.field("waypointSpeedFactor", &A::waypointSpeedFactor);
    t.field("cautiousSpeedFactor", &A::cautiousSpeedFactor);
    t.field("currentSpeed", &A::currentSpeed);
    t.field("desiredSpeed", &A::desiredSpeed);
    t.field("progressDistance", &A::progressDistance);
    t.field("progressNum", &A::progressNum);
    t.field("lastPosition", &A::lastPosition);
    t.field("avoidingObstacle", &A::avoidingObstacle);
    t.field("randomLeft", &A::randomLeft);
    t.field("targetPoint", &A::targetPoint);
    t.field("speedPoint", &A::speedPoint);
    t.field("progressPoint", &A::progressPoint);
    t.field("targetingZero", &A::targetingZero);
    t.operation("ResetTimer", &A::ResetTimer);
    t.operation("AdjustAIWaypointSpeedFactor", &A::AdjustAIWaypointSpeedFactor);
}

namespace {
constexpr float kStartLineHoldSeconds = 30;
constexpr float kYawDegreesPerSecond = 20;
constexpr float kBlockedSpeed = 1;
constexpr float kBlockedAfterSeconds = 0.5f;
constexpr float kSlowSpeed = 5;
constexpr float kBackOffAfterSeconds = 2;
constexpr float kBackOffBrake = 0.75f;
constexpr float kForwardCautionFactor = 0.1f;
// Facing more than 120 degrees against the course for this long (spun round in a crash and held by a
// barrier on the side it would turn to, it drives back up the course): back onto its target.
constexpr float kAgainstCourseCosine = -0.5f;
constexpr float kAgainstCourseSeconds = 5;
}  // namespace

void Vel_AIHelper::onCreate() { carController = object().getComponent<Vel_CarController>(); }

void Vel_AIHelper::onStart() {
    defaultSteerSensitivity = steerSensitivity;
    if (engine::SceneObject* manager = scene().find("Scene Manager")) {
        sceneManager = manager->getComponent<Vel_SceneManager>();
        circuit = manager->getComponent<Vel_WaypointCircuit>();
    }
    if (!sceneManager || !circuit || circuit->Waypoints.size() < 2 || !carController || !detection) {
        engine::log::error("the computer driver of \"" + object().name() +
                           "\" needs its car controller, its obstacle sensing and a \"Scene Manager\" with the race "
                           "manager and a circuit of two or more waypoints; it stays parked");
        setEnabled(false);
        return;
    }
    if (!target) target = &scene().createObject(object().name() + " Waypoint Target");
    progressDistance = 0;
    progressNum = 0;
    if (progressStyle == ProgressStyle::PointToPoint) putTargetOnWaypoint(0);
}

void Vel_AIHelper::onUpdate() {
    if (!target) return;
    const float dt = time().deltaTime();
    holdOnStartLine();
    if (!avoidingObstacle) randomLeft = !randomLeft;
    if (progressStyle == ProgressStyle::PointToPoint) followPointToPoint();
    else followSmoothly(dt);
    lastPosition = transform().position();
    pushOffWhenBlocked(dt);
    if (!sceneManager->countUp) return;
    reactToObstacles(dt);
    if (sceneManager->countUp) checkStuck(dt);
}

// Until the race is 30 s old, a car that has not passed the first waypoint aims straight at it.
void Vel_AIHelper::holdOnStartLine() {
    const auto& racers = sceneManager->racerInfo;
    const bool onStartLine = opponentNumber >= 0 && opponentNumber < static_cast<int>(racers.size()) &&
                             racers[opponentNumber].nextWP == 0;
    targetingZero = onStartLine && sceneManager->gameTime < kStartLineHoldSeconds;
    if (targetingZero) putTargetOnWaypoint(0);
}

void Vel_AIHelper::followPointToPoint() {
    const int waypoints = static_cast<int>(circuit->Waypoints.size());
    if (engine::distance(transform().position(), target->transform().position()) < pointToPointThreshold)
        progressNum = (progressNum + 1) % waypoints;
    if (!targetingZero) putTargetOnWaypoint(progressNum);
    advanceProgress(1);
}

void Vel_AIHelper::followSmoothly(float dt) {
    if (dt > 0)
        currentSpeed += (engine::distance(lastPosition, transform().position()) / dt - currentSpeed) * std::min(dt, 1.0f);
    if (!targetingZero) placeTargetAhead();
    advanceProgress(0.5f);
}

// The target runs ahead by a fixed distance plus a share of the speed; while avoiding an obstacle
// it moves sideways, away from the side that sees something (a free choice when neither does).
void Vel_AIHelper::placeTargetAhead() {
    const Vel_WaypointCircuit::RoutePoint ahead =
        circuit->GetRoutePoint(progressDistance + lookDistance + speedAddLookAhead * currentSpeed);
    routePointTargetPosition = ahead.position;
    courseAtTarget_ = {{}, ahead.direction, true};
    engine::Vector3 at = routePointTargetPosition;
    if (avoidingObstacle) {
        const SensorHits& hits = detection->sensorHits;
        const bool right = hits.forwardRight1Hit || hits.forwardRight2Hit || hits.forwardRight3Hit;
        const bool left = hits.forwardLeft1Hit || hits.forwardLeft2Hit || hits.forwardLeft3Hit;
        at.x += right || (!left && randomLeft) ? -avoidPathOffset : avoidPathOffset;
    }
    const engine::Vector3 direction = circuit->GetRoutePoint(progressDistance + currentSpeed * speedAddLookAhead).direction;
    target->transform().setPositionAndRotation(at, engine::Quaternion::lookRotation(direction));
}

// Progress only grows: once the car is past the route point at its progress, the progress moves on
// by a share of the distance to it.
void Vel_AIHelper::advanceProgress(float share) {
    progressPoint = routePointAtProgress();
    const engine::Vector3 delta = progressPoint.position - transform().position();
    if (engine::dot(delta, progressPoint.direction) < 0) progressDistance += share * engine::length(delta);
}

// The same distance (bit for bit) on the same circuit gives the same point.
RoutePoint Vel_AIHelper::routePointAtProgress() {
    Vel_WaypointCircuit* route = circuit.get();
    const auto bits = std::bit_cast<std::uint32_t>(progressDistance);
    if (progressMemo_.circuit != route || progressMemo_.distanceBits != bits)
        progressMemo_ = {route, bits, route->GetRoutePoint(progressDistance)};
    return progressMemo_.point;
}

// Standing with something in front: wedged in on both sides it jumps to its target, else it turns
// on the spot, away from the side named by the code below, and crawls.
void Vel_AIHelper::pushOffWhenBlocked(float dt) {
    if (carController->speed >= kBlockedSpeed || !sceneManager->countUp || sceneManager->gameTime <= kBlockedAfterSeconds ||
        !sensesAhead())
        return;
    const SensorHits& hits = detection->sensorHits;
    if (hits.right2Hit && hits.left2Hit) {
        placeCarOnTarget();
        return;
    }
    yaw(hits.right2Hit ? kYawDegreesPerSecond : -kYawDegreesPerSecond, dt);
    cautiousSpeedFactor = stuckSpeedFactor;
}

void Vel_AIHelper::reactToObstacles(float dt) {
    const SensorHits& hits = detection->sensorHits;
    const bool obstacle = detection->forwardObstacle;
    const bool right = hits.forwardRight1Hit || hits.forwardRight2Hit || hits.forwardRight3Hit;
    const bool left = hits.forwardLeft1Hit || hits.forwardLeft2Hit || hits.forwardLeft3Hit;
    if ((hits.forward1Hit || left || obstacle) && !right) yaw(kYawDegreesPerSecond, dt);
    if ((hits.forward3Hit || right || obstacle) && !left) yaw(-kYawDegreesPerSecond, dt);
    avoidingObstacle = obstacle;
    if (hits.forward2Hit && !obstacle) {
        cautiousSpeedFactor = kForwardCautionFactor;
    } else {
        cautiousSpeedFactor = maxSpeedFactor;
        steerSensitivity = defaultSteerSensitivity;
    }
}

// Lost for too long, or slow for too long: back onto the target. Slow with something ahead for
// more than 2 s: back off in a straight line.
void Vel_AIHelper::checkStuck(float dt) {
    timer += dt;
    if (timer >= resetAfter) {
        timer = 0;
        putBackBeforeMissedWaypoint();
    }
    if (stuckTimer >= stuckReset) {
        stuckTimer = 0;
        placeCarOnTarget();
    }
    const bool againstCourse = engine::dot(transform().forward(), progressPoint.direction) < kAgainstCourseCosine;
    againstCourseTimer_ = againstCourse ? againstCourseTimer_ + dt : 0;
    if (againstCourseTimer_ >= kAgainstCourseSeconds) {
        againstCourseTimer_ = 0;
        placeCarOnTarget();
    }
    Vel_CarController& car = *carController;
    if (sensesAhead() || detection->forwardObstacle) {
        if (stuckTimer > kBackOffAfterSeconds) {
            car.overrideAcceleration = true;
            car.overrideAccelerationPower = 0;
            car.overrideBrake = true;
            car.overrideBrakePower = kBackOffBrake;
            car.overrideSteering = true;
            car.overrideSteeringPower = 0;
        }
    } else {
        car.overrideBrake = car.overrideAcceleration = car.overrideSteering = false;
        car.overrideBrakePower = 0;
        car.overrideAccelerationPower = 1;
        cautiousSpeedFactor = maxSpeedFactor;
    }
    if (car.speed < kSlowSpeed) stuckTimer += dt;
    else stuckTimer = 0;
}

// Positive degrees turn clockwise seen from above; rotationSpeed 0 switches these turns off.
void Vel_AIHelper::yaw(float degreesPerSecond, float dt) {
    transform().rotate({0, 1, 0}, degreesPerSecond * rotationSpeed * dt, engine::Space::World);
}

engine::Quaternion Vel_AIHelper::courseAtTarget() const {
    return courseAtTarget_.alongRoute ? engine::Quaternion::lookRotation(courseAtTarget_.direction) : courseAtTarget_.rotation;
}

// Put back at rest, facing along the course: the speed it had belongs to where it was.
void Vel_AIHelper::placeCarOnTarget() {
    transform().setPositionAndRotation(target->transform().position(), courseAtTarget());
    if (auto* body = object().getComponent<engine::Rigidbody>()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
}

// No waypoint passed for resetAfter seconds: most often a crash carried the car past the one it must
// pass next, outside its gate, and chasing a target ahead of it would never bring the car back through
// it. So it goes back to the waypoint before that one, facing along the course, its progress there.
void Vel_AIHelper::putBackBeforeMissedWaypoint() {
    const auto& racers = sceneManager->racerInfo;
    const int count = static_cast<int>(circuit->Waypoints.size());
    if (opponentNumber < 0 || opponentNumber >= static_cast<int>(racers.size()) || count < 2 ||
        circuit->distances.size() < static_cast<std::size_t>(count)) {
        placeCarOnTarget();
        return;
    }
    const int missed = racers[opponentNumber].nextWP % count;
    const float passed = circuit->distances[static_cast<std::size_t>((missed + count - 1) % count)];
    const Vel_WaypointCircuit::RoutePoint at = circuit->GetRoutePoint(passed);
    progressDistance = passed;
    courseAtTarget_ = {engine::Quaternion::lookRotation(at.direction), {}, false};
    target->transform().setPositionAndRotation(at.position, courseAtTarget_.rotation);
    placeCarOnTarget();
}

void Vel_AIHelper::putTargetOnWaypoint(int index) {
    const auto& waypoints = circuit->Waypoints;
    if (index < 0 || index >= static_cast<int>(waypoints.size()) || !waypoints[index]) return;
    const engine::Transform& at = waypoints[index]->transform();
    target->transform().setPositionAndRotation(at.position(), at.rotation());
    courseAtTarget_ = {at.rotation(), {}, false};
}

bool Vel_AIHelper::sensesAhead() const {
    const SensorHits& hits = detection->sensorHits;
    return hits.forward1Hit || hits.forward2Hit || hits.forward3Hit;
}
