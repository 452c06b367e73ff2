#pragma once
// JSON reading of lists of flags (unlocked cars, locked races). std::vector<bool> hands out proxies
// instead of bool&, so the general list codec cannot fill it.
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<std::vector<bool>> {
    static void read(const Json& j, std::vector<bool>& v, ReadContext& c) {
        if (!j.is_array()) c.fail(std::string("expected a list, found ") + jsonTypeName(j));
        v.assign(j.size(), false);
        const std::string field = c.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            c.field = field + "[" + std::to_string(i) + "]";
            bool flag = false;
            FieldCodec<bool>::read(j[i], flag, c);
            v[i] = flag;
        }
        c.field = field;
    }
    static Json write(const std::vector<bool>& v) { return Json(v); }
};

}  // namespace engine
