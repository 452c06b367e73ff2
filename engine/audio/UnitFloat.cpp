/*
 * Reads and writes a UnitFloat through the float codec; assigning the number read clamps it to
 * 0..1.
 */
#include "engine/audio/UnitFloat.h"

#include "engine/core/FieldCodec.h"

namespace engine {

void FieldCodec<UnitFloat, void>::read(const Json& j, UnitFloat& v, ReadContext& c) {
    float value = 0;
    FieldCodec<float>::read(j, value, c);
    v = value;
}

Json FieldCodec<UnitFloat, void>::write(UnitFloat v) { return FieldCodec<float>::write(v); }

}  // namespace engine
