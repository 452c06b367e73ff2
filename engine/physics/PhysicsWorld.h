#pragma once
// The physics of one scene, on Bullet: scene.service<PhysicsWorld>().
//
// Each physics step, after every component's physics-step callback: bodies whose transform was
// moved by code since the last step are put there (teleported), kinematic bodies and static
// colliders follow their transforms, the wheels push on their bodies, the world advances one step,
// dynamic bodies write their pose back to their transforms, and then trigger and collision
// callbacks go out. For drawing, dynamic bodies get a render pose between the last two steps.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/SceneService.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;

namespace engine {

class Scene;
class Collider;
class Rigidbody;
class Wheel;
class ContactReporter;
class WheelSolver;
class TunnelGuard;

class PhysicsWorld : public SceneService {
public:
    static constexpr Vector3 kDefaultGravity{0, -9.81f, 0};
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Scene& scene() const { return scene_; }
    Vector3 gravity() const { return gravity_; }
    void setGravity(Vector3 gravity);

    // The nearest hit along a ray (direction of any length), against colliders on layers in mask.
    std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                      LayerMask mask = LayerMask::all(),
                                      QueryTriggers triggers = QueryTriggers::Hit);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                       LayerMask mask = LayerMask::all(),
                                       QueryTriggers triggers = QueryTriggers::Hit);

    // Wall-clock cost of the last step: all of it, and Bullet's own world step inside it.
    struct StepCost {
        double totalSeconds = 0;
        double bulletSeconds = 0;
    };
    StepCost lastStepCost() const { return lastStepCost_; }

    void physicsStep(float fixedDeltaTime) override;
    void lateFrame() override;
    void sceneClosing() override;

    // Builds and attaches what changed since the last step. Queries and body accessors call it,
    // hundreds of thousands of times a race: the check stays inline.
    void refresh() {
        if (dirty_) rebuildChanged();
    }

private:
    friend class CharacterMotor;
    friend class Collider;
    friend class Rigidbody;
    friend class Wheel;
    friend class WheelSolver;
    friend class RayNeighbourhood;

    void rebuildChanged();
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderShapeChanged(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void addWheel(Wheel& wheel);
    void removeWheel(Wheel& wheel);

    void markBodyDirty(Rigidbody* body);
    void noticeChanges();
    void attachColliders();
    void rebuildBody(Rigidbody& body);
    void buildCompound(Rigidbody& body);
    void createBulletBody(Rigidbody& body, Vector3 velocity, Vector3 angularVelocity);
    void applySettings(Rigidbody& body);
    void switchMotion(Rigidbody& body);
    void applyTuning(Rigidbody& body);
    void placeStandalone(Collider& collider);
    void dropStandalone(Collider& collider);
    void detachFromBody(Collider& collider);
    void syncFromTransforms();
    void syncBody(Rigidbody& body, float dt);
    void syncStatic(Collider& collider);
    void moveRiders();
    void driveWheels(float dt);
    void writeBack();
    void writeBackBody(Rigidbody& body);

    Scene& scene_;
    Vector3 gravity_ = kDefaultGravity;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<ContactReporter> reporter_;
    std::unique_ptr<WheelSolver> wheelSolver_;
    std::unique_ptr<TunnelGuard> tunnelGuard_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Wheel*> wheels_;
    bool dirty_ = false;
    bool closing_ = false;
    StepCost lastStepCost_;
};

}  // namespace engine
