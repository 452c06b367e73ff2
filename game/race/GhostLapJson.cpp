/*
 * Converts a list of ghost laps to one JSON document and back. Reading works from the outside in:
 * ghostLapsFromJson checks the format and version, lapFromJson takes one lap and sampleFromJson
 * one sample, all through small helpers that check a value's type before converting it. A wrong
 * type or missing member thus surfaces as BadGhostLap with the field's name, not as one of the
 * JSON library's own exceptions, and callers need to catch only that.
 */
#include "game/race/GhostLapJson.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/race/GhostLapStore.h"

using nlohmann::json;

namespace {
constexpr const char* kFormat = "laneway ghost laps";
constexpr int kVersion = 1;

json sampleToJson(const GhostSample& s) {
    // The library makes an object of a braced list whose elements are all pairs starting with a
    // string, and an array of any other, so the outer list becomes an object and the coordinates
    // stay arrays.
    return {{"time", s.time},
            {"position", {s.position.x, s.position.y, s.position.z}},
            {"rotation", {s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w}},
            {"steer", s.steer},
            {"spin", s.spin},
            {"brake", s.brake},
            {"nitro", s.nitro}};
}

// The result refers into the object passed in, so it is valid only as long as the parsed document
// lives.
const json& member(const json& object, const char* name) {
    if (!object.is_object()) throw BadGhostLap("expected an object");
    const auto found = object.find(name);
    if (found == object.end()) throw BadGhostLap(std::string("\"") + name + "\" is missing");
    return *found;
}

float number(const json& value, const char* what) {
    if (!value.is_number()) throw BadGhostLap(std::string("\"") + what + "\" is not a number");
    const double v = value.get<double>();
    // Checked while still a double, because converting a value beyond float's range, such as
    // 1e300, is undefined.
    if (!std::isfinite(v) || std::fabs(v) > 1e9) throw BadGhostLap(std::string("\"") + what + "\" is out of range");
    return static_cast<float>(v);
}

// A size of 0 accepts a list of any length, even an empty one, as for splits. With size 3, [1, 2]
// is refused as "position" is not a list of 3, which is what makes the fixed indexes in
// sampleFromJson valid.
std::vector<float> numbers(const json& value, const char* what, std::size_t size = 0) {
    if (!value.is_array() || (size && value.size() != size))
        throw BadGhostLap(std::string("\"") + what + "\" is not a list" + (size ? " of " + std::to_string(size) : ""));
    std::vector<float> out;
    for (const json& v : value) out.push_back(number(v, what));
    return out;
}

bool flag(const json& value, const char* what) {
    if (!value.is_boolean()) throw BadGhostLap(std::string("\"") + what + "\" is not true or false");
    return value.get<bool>();
}

std::string text(const json& value, const char* what) {
    if (!value.is_string()) throw BadGhostLap(std::string("\"") + what + "\" is not a string");
    return value.get<std::string>();
}

GhostSample sampleFromJson(const json& j) {
    GhostSample s;
    s.time = number(member(j, "time"), "time");
    const auto p = numbers(member(j, "position"), "position", 3);
    s.position = {p[0], p[1], p[2]};
    const auto r = numbers(member(j, "rotation"), "rotation", 4);
    s.rotation.x = r[0];
    s.rotation.y = r[1];
    s.rotation.z = r[2];
    s.rotation.w = r[3];
    s.steer = number(member(j, "steer"), "steer");
    const auto spin = numbers(member(j, "spin"), "spin", 4);
    std::copy(spin.begin(), spin.end(), s.spin.begin());
    s.brake = flag(member(j, "brake"), "brake");
    s.nitro = flag(member(j, "nitro"), "nitro");
    return s;
}

GhostLap lapFromJson(const json& j) {
    GhostLap lap;
    lap.track = text(member(j, "track"), "track");
    // The track becomes a file name in the store, and putAll does not check it, so a name that
    // isTrackName refuses has to be stopped here.
    if (!GhostLapStore::isTrackName(lap.track)) throw BadGhostLap("\"track\" is not a track name");
    lap.car = text(member(j, "car"), "car");
    lap.lapTime = number(member(j, "lapTime"), "lapTime");
    lap.splits = numbers(member(j, "splits"), "splits");
    const json& samples = member(j, "samples");
    if (!samples.is_array()) throw BadGhostLap("\"samples\" is not a list");
    for (const json& s : samples) lap.samples.push_back(sampleFromJson(s));
    // The same test that stored files go through, so an imported lap meets the same rules on
    // sample order and lap time.
    checkGhostLap(lap);
    return lap;
}
}  // namespace

std::string ghostLapsToJson(const std::vector<GhostLap>& laps) {
    json list = json::array();
    for (const GhostLap& lap : laps) {
        json samples = json::array();
        for (const GhostSample& s : lap.samples) samples.push_back(sampleToJson(s));
        list.push_back({{"track", lap.track}, {"car", lap.car}, {"lapTime", lap.lapTime}, {"splits", lap.splits},
                        {"samples", std::move(samples)}});
    }
    return json{{"format", kFormat}, {"version", kVersion}, {"laps", std::move(list)}}.dump(1) + "\n";
}

std::vector<GhostLap> ghostLapsFromJson(const std::string& source) {
    // The false turns parse exceptions off; broken input comes back as a discarded value instead.
    const json document = json::parse(source, nullptr, false);
    if (document.is_discarded()) throw BadGhostLap("not JSON");
    // For a document that is not an object, end() stands in for a missing "format", so a bare list
    // or number gets the same message as a foreign file.
    const auto format = document.is_object() ? document.find("format") : document.end();
    if (format == document.end() || *format != kFormat) throw BadGhostLap("not a ghost lap file");
    if (member(document, "version") != kVersion) throw BadGhostLap("format version is not known here");
    const json& laps = member(document, "laps");
    if (!laps.is_array()) throw BadGhostLap("\"laps\" is not a list");
    std::vector<GhostLap> out;
    for (std::size_t i = 0; i < laps.size(); ++i) {
        try {
            out.push_back(lapFromJson(laps[i]));
        } catch (const BadGhostLap& bad) {
            // Laps are counted from 1 in the message: a fault in laps[0] reads "lap 1: ...". One
            // bad lap rejects the whole document.
            throw BadGhostLap("lap " + std::to_string(i + 1) + ": " + bad.what());
        }
    }
    return out;
}
