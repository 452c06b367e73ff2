#include "game/vehicle/Vel_CarUserControl.h"

#include "engine/core/FieldCodec.h"
#include "engine/input/VirtualAxes.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/Vel_CarController.h"

LANEWAY_COMPONENT(Vel_CarUserControl) {
    t.field("h", &Vel_CarUserControl::h);
    t.field("v", &Vel_CarUserControl::v);
    t.field("handBrake", &Vel_CarUserControl::handBrake);
}

void Vel_CarUserControl::onCreate() { carController = object().getComponent<Vel_CarController>(); }

// The vertical axis is both throttle and brake: the car takes its positive part as throttle and its
// negative part as brake. The handbrake axis counts beside the on-screen controls too: they have no
// handbrake of their own, and a keyboard or gamepad beside them keeps Space.
void Vel_CarUserControl::onPhysicsStep() {
    const engine::VirtualAxes& axes = engine::virtualAxes();
    h = axes.value("Horizontal");
    v = axes.value("Vertical");
    handBrake = axes.value("Emergency Brake");
    if (carController) carController->Move(h, v, v, handBrake);
}
