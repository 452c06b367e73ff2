#pragma once
// The race's keys and gamepad buttons beside the on-screen ones, as InputData binds them: pause
// (Escape, Start) and the camera switch (C, Y).
#include "engine/core/Component.h"

class RaceKeyControls : public engine::Component {
public:
    void onUpdate() override;
};
