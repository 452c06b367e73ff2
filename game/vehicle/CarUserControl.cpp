/*
 * Each physics step compares both axes with their last seen values, copies only a changed one into
 * h or v, then hands the pair to the car. A value written from elsewhere therefore stands until
 * that axis next changes.
 */
#include "game/vehicle/CarUserControl.h"

#include "engine/core/FieldCodec.h"
#include "engine/input/VirtualAxes.h"
#include "game/vehicle/CarController.h"

LANEWAY_COMPONENT(CarUserControl) {
    t.field("h", &CarUserControl::h);
    t.field("v", &CarUserControl::v);
}

void CarUserControl::onCreate() { m_Car = object().getComponent<CarController>(); }

// Keys already held when the player gets in count from the first step.
void CarUserControl::onEnable() {
    lastHorizontal_ = 0;
    lastVertical_ = 0;
}

void CarUserControl::followDevices() {
    const engine::VirtualAxes& axes = engine::virtualAxes();
    const float horizontal = axes.value("Horizontal");
    const float vertical = axes.value("Vertical");
    // An axis resting at 0 leaves a button's h of 1 alone; a move from 0 to -1 replaces it.
    if (horizontal != lastHorizontal_) h = horizontal;
    if (vertical != lastVertical_) v = vertical;
    lastHorizontal_ = horizontal;
    lastVertical_ = vertical;
}

void CarUserControl::onPhysicsStep() {
    followDevices();
    if (m_Car) m_Car->Move(h, v, v, 0);
}
