#pragma once
// Switches its object off waitTime seconds after each time it is switched on.
#include "engine/core/Component.h"

class Vel_DisableObjectAfter : public engine::Component {
public:
    float waitTime = 0;

    void DisableObject();

    void onEnable() override;
};
