#pragma once
// What a header needs to declare a field codec for its own type or a check that reports where a value
// came from, without the JSON library: the JSON type's declaration, the read context, the codec
// template. Registering fields and encoding values (engine/core/FieldCodec.h) need the whole library,
// in .cpp files only.
#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

struct ReadContext;
struct CloneMap;

template <class T, class Enable = void>
struct FieldCodec;  // a value type without a codec fails to compile where it is registered

}  // namespace engine
