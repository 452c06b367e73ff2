#include "game/camera/ThirdPersonController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxes.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraSwitchController.h"
#include "game/common/FreeDriveScoring.h"

LANEWAY_COMPONENT(ThirdPersonController) {
    using M = ThirdPersonController;
    t.field("sprintKey", &M::sprintKey);
    t.field("jumpKey", &M::jumpKey);
    t.field("CameraSwitchControllerScr", &M::CameraSwitchControllerScr);
    t.field("playerInside", &M::playerInside);
    t.operation("Jump", &M::Jump);
}

namespace {
// Held by the on-foot RUN button.
constexpr const char* kSprintAxis = "Sprint";
}  // namespace

void ThirdPersonController::onCreate() {
    if (engine::SceneObject* switching = scene().find("CameraSwitchController"))
        CameraSwitchControllerScr = switching->getComponent<CameraSwitchController>();
    motor_ = object().getComponent<engine::CharacterMotor>();
}

void ThirdPersonController::onStart() { Vel_OpenWorldManagerScr = FreeDriveScoring::find(scene()); }

void ThirdPersonController::onUpdate() {
    if (CameraSwitchControllerScr && CameraSwitchControllerScr->ToCarUi) CameraSwitchControllerScr->ToCarUi->setActive(playerInside);
    steerMotor();
}

void ThirdPersonController::steerMotor() {
    if (!motor_) return;
    const engine::VirtualAxes& axes = engine::virtualAxes();
    motor_->moveInput = {axes.value("Horizontal"), axes.value("Vertical")};
    if (motor_->moveInput.sqrLength() > 1) motor_->moveInput = motor_->moveInput.normalized();
    motor_->sprint = (!sprintKey.empty() && engine::input().key(sprintKey)) || axes.value(kSprintAxis) > 0.5f;
    if (const engine::Camera* view = engine::Camera::main(scene())) motor_->viewYaw = view->transform().eulerAngles().y;
    if (!jumpKey.empty() && engine::input().keyDown(jumpKey)) Jump();
}

void ThirdPersonController::Jump() {
    if (motor_) motor_->jump();
}

// A door volume is a direct child of its car; a coin is paid once and taken away.
void ThirdPersonController::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& volume = other.object();
    if (volume.compareTag("TriggerToCar")) {
        if (CameraSwitchControllerScr) CameraSwitchControllerScr->Car = volume.parent();
        playerInside = true;
    } else if (volume.compareTag("Coin")) {
        if (!Vel_OpenWorldManagerScr) Vel_OpenWorldManagerScr = FreeDriveScoring::find(scene());
        if (Vel_OpenWorldManagerScr) Vel_OpenWorldManagerScr->addCoin();
        scene().destroy(volume);
    }
}

// Put away to ride in the car is not walking out of the door: the car stays the one to leave.
// Leaving the door of another car than the one to enter (cars stand close in traffic) changes nothing.
void ThirdPersonController::onTriggerExit(engine::Collider& other) {
    if (!other.object().compareTag("TriggerToCar") || !object().activeInHierarchy()) return;
    if (CameraSwitchControllerScr) {
        if (CameraSwitchControllerScr->Car.get() != other.object().parent()) return;
        CameraSwitchControllerScr->Car = nullptr;
    }
    playerInside = false;
}
