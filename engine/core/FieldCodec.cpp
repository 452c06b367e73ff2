/*
 * Turns JSON into field values and back for the longer codecs, and walks registered structs field
 * by field. A read checks the kind of JSON it was given and reports a mismatch through
 * ReadContext::fail(), which throws, so the code after a check can rely on it. The vector,
 * rotation, colour and curve readers share readNumbers(), and structs recurse through the
 * functions stored in their FieldInfo.
 */
#include "engine/core/FieldCodec.h"

#include <charconv>
#include <cmath>

namespace engine {

void ReadContext::fail(const std::string& problem) const { throw ContentError(where() + ": " + problem); }

// Leaves out the object and field parts when they are empty. File a.json, path Car/Wheel and field
// radius give a.json: object "Car/Wheel": field "radius".
std::string ReadContext::where() const {
    std::string w = file.empty() ? std::string("(no file)") : file;
    if (!objectPath.empty()) w += ": object \"" + objectPath + "\"";
    if (!field.empty()) w += ": field \"" + field + "\"";
    return w;
}

const char* jsonTypeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "true/false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    default: return "an unknown value";
    }
}

void FieldCodec<int>::read(const Json& j, int& v, ReadContext& c) {
    if (!j.is_number_integer()) c.fail(std::string("expected an integer, found ") + jsonTypeName(j));
    // Taken wide first, so 3000000000 is refused instead of wrapping to a negative int. A value
    // such as 2.0 has already failed above, because the JSON parser stores it as a float.
    auto wide = j.get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) c.fail("integer out of range");
    v = static_cast<int>(wide);
}

void FieldCodec<float>::read(const Json& j, float& v, ReadContext& c) {
    if (!j.is_number()) c.fail(std::string("expected a number, found ") + jsonTypeName(j));
    double d = j.get<double>();
    // The range is tested as a double, since casting 1e39 to float would be undefined behaviour.
    if (!std::isfinite(d) || std::fabs(d) > 3.4028235e38) c.fail("number out of range");
    v = static_cast<float>(d);
}

// The shortest decimal that reads back as the same float, so dumps show 0.3 and not 0.30000001.
Json FieldCodec<float>::write(float v) {
    // JSON has no way to write infinity or NaN, so null stands in for them.
    if (!std::isfinite(v)) return nullptr;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminating zero, so its end pointer sets the length. Parsing the text
    // 0.3 as a double gives a value that JSON prints as 0.3, where widening the float would not.
    return std::stod(std::string(buffer, result.ptr));
}

namespace {
std::vector<float> readNumbers(const Json& j, std::size_t minCount, std::size_t maxCount, ReadContext& c) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        c.fail("expected a list of " + std::to_string(minCount) +
               (maxCount > minCount ? " to " + std::to_string(maxCount) : std::string()) + " numbers, found " +
               (j.is_array() ? std::to_string(j.size()) + " values" : std::string(jsonTypeName(j))));
    std::vector<float> out(j.size());
    // The field name is not extended with an index here, so a bad element is reported under the
    // whole list.
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<float>::read(j[i], out[i], c);
    return out;
}
}  // namespace

void FieldCodec<Vector2>::read(const Json& j, Vector2& v, ReadContext& c) {
    auto n = readNumbers(j, 2, 2, c);
    v = {n[0], n[1]};
}

void FieldCodec<Vector3>::read(const Json& j, Vector3& v, ReadContext& c) {
    auto n = readNumbers(j, 3, 3, c);
    v = {n[0], n[1], n[2]};
}

void FieldCodec<Quaternion>::read(const Json& j, Quaternion& v, ReadContext& c) {
    auto n = readNumbers(j, 3, 3, c);
    v = Quaternion::euler(n[0], n[1], n[2]);
}

Json FieldCodec<Quaternion>::write(Quaternion v) { return FieldCodec<Vector3>::write(v.eulerAngles()); }

void FieldCodec<Color>::read(const Json& j, Color& v, ReadContext& c) {
    if (j.is_string()) {
        auto parsed = Color::fromHex(j.get<std::string>());
        if (!parsed) c.fail("\"" + j.get<std::string>() + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
        v = *parsed;
        return;
    }
    auto n = readNumbers(j, 3, 4, c);
    v = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

void FieldCodec<Curve>::read(const Json& j, Curve& v, ReadContext& c) {
    if (!j.is_object() || j.size() != 1)
        c.fail("expected a curve: {\"easeInOut\": [t0, v0, t1, v1]}, {\"linear\": [...]}, {\"constant\": v} or {\"keys\": [...]}");
    const std::string kind = j.begin().key();
    const Json& value = j.begin().value();
    if (kind == "easeInOut" || kind == "linear") {
        auto n = readNumbers(value, 4, 4, c);
        v = kind == "linear" ? Curve::linear(n[0], n[1], n[2], n[3]) : Curve::easeInOut(n[0], n[1], n[2], n[3]);
    } else if (kind == "constant") {
        float constant = 0;
        FieldCodec<float>::read(value, constant, c);
        v = Curve::constant(constant);
    } else if (kind == "keys") {
        if (!value.is_array()) c.fail("curve keys must be a list");
        // Keys are gathered in a local curve, so a bad key leaves v as it was.
        Curve curve;
        for (const auto& key : value) {
            auto n = readNumbers(key, 2, 4, c);
            // Tangents default to 0, and a single given tangent serves both sides: [1, 5] gives 0
            // and 0, [1, 5, 2] gives 2 and 2, [1, 5, 2, 3] gives 2 and 3.
            Keyframe k{n[0], n[1], n.size() > 2 ? n[2] : 0.0f, n.size() > 3 ? n[3] : (n.size() > 2 ? n[2] : 0.0f)};
            curve.addKey(k);
        }
        v = curve;
    } else {
        c.fail("unknown curve kind \"" + kind + "\"");
    }
}

Json FieldCodec<Curve>::write(const Curve& v) {
    // Whatever form the curve was authored in, it comes out as keys with both tangents spelled
    // out.
    Json keys = Json::array();
    for (const Keyframe& k : v.keys())
        keys.push_back(Json::array({FieldCodec<float>::write(k.time), FieldCodec<float>::write(k.value),
                                    FieldCodec<float>::write(k.inTangent), FieldCodec<float>::write(k.outTangent)}));
    return Json{{"keys", keys}};
}

void FieldCodec<LayerMask>::read(const Json& j, LayerMask& v, ReadContext& c) {
    if (j.is_number_integer()) {
        // Going through 64 bits lets -1 and 4294967295 both end up as all 32 bits set.
        v.bits = static_cast<std::uint32_t>(j.get<std::int64_t>());
        return;
    }
    if (!j.is_array()) c.fail(std::string("expected a list of layer names, found ") + jsonTypeName(j));
    // Names are added to an empty mask, so an empty list means no layers and a repeated name
    // changes nothing.
    v = LayerMask::none();
    for (const auto& name : j) {
        if (!name.is_string()) c.fail(std::string("expected a layer name, found ") + jsonTypeName(name));
        auto layer = layerFromName(name.get<std::string>());
        if (!layer) c.fail("\"" + name.get<std::string>() + "\" is not a named layer");
        v = v | LayerMask::of(*layer);
    }
}

Json FieldCodec<LayerMask>::write(LayerMask v) {
    Json names = Json::array();
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (v.contains(layer)) names.push_back(layerName(layer).empty() ? Json(layer) : Json(layerName(layer)));
    return names;
}

const TypeInfo& registeredStruct(std::type_index type) {
    const TypeInfo* info = TypeRegistry::instance().find(type);
    if (!info) throw ContentError(std::string("data type ") + type.name() + " is not registered");
    return *info;
}

// Fields that the JSON leaves out keep the value the object already has. Nested names are built up
// for error messages: outer name wheels[0] and key radius give wheels[0].radius. The outer name is
// put back at the end, since the caller goes on using the same context.
void readStruct(const TypeInfo& type, void* object, const Json& j, ReadContext& c) {
    if (!j.is_object()) c.fail("expected an object of " + type.name + ", found " + jsonTypeName(j));
    std::string outer = c.field;
    for (const auto& [key, value] : j.items()) {
        c.field = outer.empty() ? key : outer + "." + key;
        const FieldInfo* f = type.findField(key);
        if (!f) c.fail("unknown field of " + type.name);
        if (f->readOnly()) c.fail("read-only field of " + type.name);
        f->read(object, value, c);
    }
    c.field = outer;
}

Json writeStruct(const TypeInfo& type, const void* object) {
    Json out = Json::object();
    type.forEachField([&](const FieldInfo& f) { out[f.name] = f.write(object); });
    return out;
}

void copyStruct(const TypeInfo& type, const void* source, void* target, const CloneMap& m) {
    type.forEachField([&](const FieldInfo& f) {
        // Computed properties have no copy function, and calling an empty std::function would
        // throw.
        if (f.copy) f.copy(source, target, m);
    });
}

}  // namespace engine
