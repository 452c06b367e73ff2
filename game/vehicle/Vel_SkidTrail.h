#pragma once
// On a skid trail: once the trail hangs on the detached parent (its parent has no parent), it is
// removed after m_PersistTime seconds.
#include "engine/core/Component.h"

class Vel_SkidTrail : public engine::Component {
public:
    float m_PersistTime = 10;

    void onStart() override;

private:
    engine::Routine watchForDetachment();
};
