// The player's nitro tank and the contacts that pay coins and jumps in free drive.
#include "game/vehicle/Vel_CarController.h"

#include <cmath>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace {
constexpr const char* kNitroSound = "Audio Clip - Nitro";
constexpr float kNitroReserve = 2;
}  // namespace

void Vel_CarController::onUpdate() {
    if (playerCar) updateNitro(time().deltaTime());
}

// A full tank with nitro off also takes the spend branch: it dips for one frame and refills on the next.
void Vel_CarController::updateNitro(float dt) {
    // The tank's slider is only ever looked at.
    if (nitroSlider && !engine().nothingDraws()) nitroSlider->setValue(nitroAmount);
    if (!nitroOn && nitroAmount < nitroDuration) {
        nitroAmount = std::fmin(nitroAmount + nitroRefillRate * dt, nitroDuration);
        return;
    }
    nitroAmount -= nitroSpendRate * dt;
    if (nitroAmount < 0) {
        nitroAmount = 0;
        NitroOff();
    }
}

void Vel_CarController::NitroOn() {
    if (nitroOn || nitroAmount <= kNitroReserve) return;
    if (!isAudioMuted) {
        if (auto sound = engine::resources().find<engine::ObjectTemplate>(kNitroSound))
            sound->instantiate(scene()).setName(kNitroSound);
    }
    if (nitroFX) nitroFX->setActive(true);
    nitroOn = true;
    topSpeed += nitroTopSpeed;
    fullTorqueOverAllWheels += nitroFullTorque;
}

void Vel_CarController::NitroOff() {
    if (!nitroOn) return;
    if (nitroFX) nitroFX->setActive(false);
    nitroOn = false;
    topSpeed -= nitroTopSpeed;
    fullTorqueOverAllWheels -= nitroFullTorque;
}

// A "ScoreJump" volume starts a jump (once per jump); a "Coin" is paid and taken away.
void Vel_CarController::onTriggerEnter(engine::Collider& other) {
    if (!Vel_OpenWorldManagerScr) return;
    engine::SceneObject& volume = other.object();
    if (volume.compareTag("ScoreJump") && !Vel_OpenWorldManagerScr->jumpInProgress())
        Vel_OpenWorldManagerScr->startJump(transform().position());
    if (volume.compareTag("Coin")) {
        Vel_OpenWorldManagerScr->addCoin();
        scene().destroy(volume);
    }
}

// Landing on the ground ends a jump and pays its distance.
void Vel_CarController::onCollisionEnter(const engine::Collision& collision) {
    if (!Vel_OpenWorldManagerScr) return;
    if (collision.object().compareTag("Ground") && Vel_OpenWorldManagerScr->jumpInProgress())
        Vel_OpenWorldManagerScr->endJump(transform().position());
}

// The body seldom touches the ground on a landing: the springs take it. So a tyre back on "Ground"
// after every wheel has left it lands the jump too.
void Vel_CarController::onPhysicsStep() {
    if (Vel_OpenWorldManagerScr) watchJumpLanding();
}

void Vel_CarController::watchJumpLanding() {
    if (!Vel_OpenWorldManagerScr->jumpInProgress()) {
        airborneInJump_ = false;
        return;
    }
    const bool onGround = tyreOnGround();
    if (!onGround) {
        airborneInJump_ = true;
    } else if (airborneInJump_) {
        airborneInJump_ = false;
        Vel_OpenWorldManagerScr->endJump(transform().position());
    }
}

bool Vel_CarController::tyreOnGround() const {
    for (const auto& wheel : m_WheelColliders) {
        const engine::Collider* ground = wheel && wheel->isGrounded() ? wheel->groundHit().collider : nullptr;
        if (ground && ground->object().compareTag("Ground")) return true;
    }
    return false;
}
