/*
 * Binds each freeze flag to a named field of the struct; the flags have their effect in
 * PhysicsWorld, where applyTuning turns them into axis factors of 0 or 1.
 */
#include "engine/physics/MovementConstraints.h"

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_STRUCT(MovementConstraints) {
    t.field("freezePositionX", &MovementConstraints::freezePositionX);
    t.field("freezePositionY", &MovementConstraints::freezePositionY);
    t.field("freezePositionZ", &MovementConstraints::freezePositionZ);
    t.field("freezeRotationX", &MovementConstraints::freezeRotationX);
    t.field("freezeRotationY", &MovementConstraints::freezeRotationY);
    t.field("freezeRotationZ", &MovementConstraints::freezeRotationZ);
}

}  // namespace engine
