#pragma once
// Layer masks authored as a list of layer names (["Default", "Vehicle"]) or as raw bits (-1 for all).
#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"

namespace engine {

template <>
struct FieldCodec<LayerMask, void> {
    static void read(const Json& j, LayerMask& v, ReadContext& c);
    static Json write(LayerMask v);
};

}  // namespace engine
