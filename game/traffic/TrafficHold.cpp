/*
 * Stops a car by zeroing its body's motion and raising IsStop on its AI_CarMove, and lowers that
 * flag once both sensors are clear. A car lacking either component still gets the other part.
 */
#include "game/traffic/TrafficHold.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/AI_CarMove.h"

namespace traffic {

void stopAndHold(engine::SceneObject& car) {
    if (auto* body = car.getComponent<engine::Rigidbody>()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    if (auto* driver = car.getComponent<AI_CarMove>()) driver->IsStop = true;
}

void releaseWhenClear(engine::SceneObject& car, bool frontSensorBusy, bool pedestrianSensorBusy) {
    if (frontSensorBusy || pedestrianSensorBusy) return;
    if (auto* driver = car.getComponent<AI_CarMove>()) driver->IsStop = false;
}

}  // namespace traffic
