/*
 * Registers the suspension settings as named fields; the spring and damper forces are not computed
 * here.
 */
#include "engine/physics/SuspensionSpring.h"

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_STRUCT(SuspensionSpring) {
    t.field("spring", &SuspensionSpring::spring);
    t.field("damper", &SuspensionSpring::damper);
    t.field("targetPosition", &SuspensionSpring::targetPosition);
}

}  // namespace engine
