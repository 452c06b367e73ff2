#pragma once
// The computer driver of one race car. Every frame it moves its progress along the circuit and puts
// a steering target ahead of the car, reacts to the car's obstacle sensing and puts a car that is
// stuck or lost back onto its target; every physics step it turns the target into steering, throttle
// and brake for the car controller on the same object.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "game/race/Vel_WaypointCircuit.h"

class Vel_AIDetection;
class Vel_CarController;
class Vel_SceneManager;

enum class ProgressStyle { SmoothAlongRoute = 0, PointToPoint = 1 };
enum class BrakeCondition { NeverBrake = 0, TargetDirectionDifference = 1, TargetDistance = 2 };

class Vel_AIHelper : public engine::Component {
public:
    using RoutePoint = Vel_WaypointCircuit::RoutePoint;

    engine::Ref<Vel_WaypointCircuit> circuit;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Vel_AIDetection> detection;
    engine::Ref<Vel_SceneManager> sceneManager;
    engine::Ref<Vel_CarController> carController;
    float lookDistance = 25;
    float speedAddLookAhead = 0.75f;
    float cautiousAngle = 40;
    float cautiousDistance = 100;
    float cautiousAngularVelocity = 30;
    ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
    float reachTargetThreshold = 2;  // not consulted
    float pointToPointThreshold = 4;
    BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
    float maxSpeedFactor = 1;
    float steerSensitivity = 0.01f;
    float AccelerationSensitivity = 1;
    float BrakeSensitivity = 1;
    float defaultSteerSensitivity = 0;
    float respawnYOffset = 5;  // not consulted
    float stuckSpeedFactor = 0.05f;
    float stuckReset = 7;
    float resetAfter = 60;
    float timer = 0;
    float stuckTimer = 0;
    engine::Vector3 tempPosition;  // not consulted
    float avoidPathOffset = 15;
    engine::Vector3 routePointTargetPosition;
    float rotationSpeed = 0;
    int opponentNumber = 0;
    float waypointSpeedFactor = 1;
    float cautiousSpeedFactor = 0.05f;
    float currentSpeed = 0;
    float desiredSpeed = 0;
    float progressDistance = 0;
    int progressNum = 0;
    engine::Vector3 lastPosition;
    bool avoidingObstacle = false;
    bool randomLeft = false;
    RoutePoint targetPoint;  // not maintained
    RoutePoint speedPoint;   // not maintained
    RoutePoint progressPoint;
    bool targetingZero = true;

    // The race manager calls this whenever the car passes its next waypoint.
    void ResetTimer() { timer = 0; }
    // Sent by name by a waypoint the car drives through.
    void AdjustAIWaypointSpeedFactor(float newSpeed) { waypointSpeedFactor = newSpeed; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    // Frame steps.
    void holdOnStartLine();
    void followPointToPoint();
    void followSmoothly(float dt);
    void placeTargetAhead();
    void advanceProgress(float share);
    void pushOffWhenBlocked(float dt);
    void reactToObstacles(float dt);
    void checkStuck(float dt);
    void yaw(float degreesPerSecond, float dt);
    void placeCarOnTarget();
    void putBackBeforeMissedWaypoint();
    void putTargetOnWaypoint(int index);
    bool sensesAhead() const;

    // Which way the course runs where the target stands: a car put back on its target faces so.
    // (The target's own rotation follows the course nearer the car, which past a hairpin points
    // back up the course.) Along the route it is kept as the route's direction and turned into a
    // rotation only when a car is put back, which is rare.
    struct Course {
        engine::Quaternion rotation;
        engine::Vector3 direction;
        bool alongRoute = false;  // direction holds it, not rotation
    };
    engine::Quaternion courseAtTarget() const;
    Course courseAtTarget_;
    float againstCourseTimer_ = 0;

    // The route point at the progress, kept while the progress stands still (about half the frames:
    // the car is not yet past it, or no physics step moved the car since).
    struct ProgressMemo {
        const Vel_WaypointCircuit* circuit = nullptr;
        std::uint32_t distanceBits = 0;
        RoutePoint point;
    };
    RoutePoint routePointAtProgress();
    ProgressMemo progressMemo_;

    // Physics-step steps.
    engine::Vector3 heading() const;
    float caution(engine::Vector3 heading) const;
    float throttle() const;
    float steering() const;
};
