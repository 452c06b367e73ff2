#pragma once
// A brake caliper: it sits on the wheel and turns with the steering, but the wheel spins past it.
// It follows `wheel`, the visible wheel beside it under the same parent, whatever places that wheel
// (a car's drive step, a showroom at rest): the wheel's position, and its rotation less the spin
// about the wheel's own axle (local x).
#include "engine/core/Component.h"

class BrakeCaliper : public engine::Component {
public:
    engine::Ref<engine::SceneObject> wheel;

    void onStart() override;
    void onLateUpdate() override;
};
