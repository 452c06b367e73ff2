/*
 * Registers the curve's five numbers as fields and evaluates the grip curve for a given slip.
 */
#include "engine/physics/TyreFriction.h"

#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/FloatMax.h"

namespace engine {

LANEWAY_STRUCT(TyreFriction) {
    t.field("extremumSlip", &TyreFriction::extremumSlip);
    t.field("extremumValue", &TyreFriction::extremumValue);
    t.field("asymptoteSlip", &TyreFriction::asymptoteSlip);
    t.field("asymptoteValue", &TyreFriction::asymptoteValue);
    t.field("stiffness", &TyreFriction::stiffness);
}

float TyreFriction::grip(float slip) const {
    const float s = std::fabs(slip);
    float value = asymptoteValue;
    if (s <= extremumSlip) {
        value = extremumValue;
    } else if (s < asymptoteSlip) {
        // Here extremumSlip < s < asymptoteSlip, so the divisor is above zero. With the default
        // numbers, slip 0.5 gives t = 0.5 and a grip of 0.875.
        const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = lerpUnclamped(extremumValue, asymptoteValue, t * t * (3 - 2 * t));
    }
    return fmaxInline(0.0f, value * stiffness);
}

}  // namespace engine
