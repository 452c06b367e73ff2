/*
 * Reads a layer mask from JSON, either an integer taken as raw bits or a list of names, and writes
 * one back as a list with an entry for each layer in the mask.
 */
#include "game/race/LayerMaskCodec.h"

namespace engine {

void FieldCodec<LayerMask, void>::read(const Json& j, LayerMask& v, ReadContext& c) {
    if (j.is_number_integer()) {
        // Going through a signed 64-bit value lets -1 become all 32 bits set.
        v.bits = static_cast<std::uint32_t>(j.get<std::int64_t>());
        return;
    }
    if (!j.is_array()) c.fail(std::string("expected a list of layer names, found ") + jsonTypeName(j));
    // Starting from none makes an empty list an empty mask.
    v = LayerMask::none();
    for (const auto& name : j) {
        if (!name.is_string()) c.fail(std::string("expected a layer name, found ") + jsonTypeName(name));
        auto layer = layerFromName(name.get<std::string>());
        if (!layer) c.fail("\"" + name.get<std::string>() + "\" is not a named layer");
        v = v | LayerMask::of(*layer);
    }
}

Json FieldCodec<LayerMask, void>::write(LayerMask v) {
    Json names = Json::array();
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (v.contains(layer)) names.push_back(layerName(layer).empty() ? Json(layer) : Json(layerName(layer)));
    return names;
}

}  // namespace engine
