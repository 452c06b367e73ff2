#pragma once
// A float that always holds a value in 0..1: assigning 3 stores 1, so a volume read back is the volume
// heard. Authored like a plain number.
#include "engine/core/FieldCodecFwd.h"
#include "engine/math/MathUtil.h"

namespace engine {

class UnitFloat {
public:
    UnitFloat(float value = 0) : value_(clamp01(value)) {}
    operator float() const { return value_; }

private:
    float value_;
};

template <>
struct FieldCodec<UnitFloat, void> {
    static void read(const Json& j, UnitFloat& v, ReadContext& c);
    static Json write(UnitFloat v);
};

}  // namespace engine
