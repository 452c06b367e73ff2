#pragma once
// The colliders inside a trigger volume, kept one by one so that one leaving does not hide another
// still inside. Colliders destroyed or switched off while inside report their exit; dead handles
// are dropped as well, so the list never holds a car that is gone.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

class TriggerOccupants {
public:
    // True when the collider was not inside yet.
    bool enter(engine::Collider& collider);
    void leave(engine::Collider& collider);
    void clear() { inside_.clear(); }
    bool empty();

private:
    std::vector<engine::Ref<engine::Collider>> inside_;
};
