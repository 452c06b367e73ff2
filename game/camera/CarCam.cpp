/*
 * Trails a car with a rig that is built as the car's child and then cut loose. onCreate takes the
 * parent as the car to follow, so it must run before onStart detaches the rig. From then on each
 * physics step eases the position, and then the rotation towards lookDirection.
 */
#include "game/camera/CarCam.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"

LANEWAY_COMPONENT(CarCam) {
    t.field("rotationThreshold", &CarCam::rotationThreshold);
    t.field("cameraStickiness", &CarCam::cameraStickiness);
    t.field("cameraRotationSpeed", &CarCam::cameraRotationSpeed);
}

void CarCam::onCreate() {
    if (engine::Camera* camera = engine::Camera::main(scene())) carCam = engine::Ref<engine::SceneObject>(camera->object());
    rootNode = engine::Ref<engine::SceneObject>(object());
    if (engine::SceneObject* parent = object().parent()) {
        car = engine::Ref<engine::SceneObject>(*parent);
        if (auto* body = parent->getComponent<engine::Rigidbody>()) carPhysics = engine::Ref<engine::Rigidbody>(*body);
    }
}

void CarCam::onStart() {
    // As a child the rig would copy every movement of the car at once, and the easing would have
    // no effect.
    if (rootNode) rootNode->setParent(nullptr);
}

void CarCam::onPhysicsStep() {
    if (!rootNode || !car) return;
    const float dt = time().deltaTime();
    engine::Transform& rig = rootNode->transform();
    // With stickiness 10 and a step of 0.02 the rig closes 0.2 of the gap.
    rig.setPosition(engine::lerp(rig.position(), car->transform().position(), engine::clamp01(cameraStickiness * dt)));
    const engine::Vector3 direction = lookDirection();
    // A zero vector gives no direction to look in, so the rig keeps its rotation.
    if (direction == engine::Vector3::zero()) return;
    rig.setRotation(engine::slerp(rig.rotation(), engine::Quaternion::lookRotation(direction), cameraRotationSpeed * dt));
}

engine::Vector3 CarCam::lookDirection() const {
    const engine::Vector3 velocity = carPhysics ? carPhysics->velocity() : engine::Vector3::zero();
    const float speed = velocity.length();
    // At threshold 1, a speed of 0.5 follows the nose and 3 the velocity. The standstill test
    // below matters only for a threshold near zero.
    if (speed < rotationThreshold) return car->transform().forward();
    return speed > kStandstillSpeed ? velocity : engine::Vector3::zero();
}
