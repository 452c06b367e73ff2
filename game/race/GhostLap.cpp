/*
 * Turns a lap into the bytes of a ghost file and back. encodeGhostLap appends the fields through
 * Writer and decodeGhostLap takes them through Reader in the same order, with no names or tags in
 * between, so a change on one side needs its twin on the other, and a new kVersion to keep stored
 * files from being misread. Decoding throws BadGhostLap at the first field that does not fit;
 * checkGhostLap then judges the finished lap as a whole.
 */
#include "game/race/GhostLap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {
constexpr char kMagic[8] = {'L', 'W', 'G', 'H', 'O', 'S', 'T', '\n'};
constexpr std::uint32_t kVersion = 1;
// Bounds that keep a lying header from asking for absurd memory: an hour of samples, long names.
constexpr std::uint32_t kMostSamples = 20 * 3600;
constexpr std::uint32_t kMostSplits = 10000;
constexpr std::uint32_t kLongestName = 256;

static_assert(std::endian::native == std::endian::little, "the ghost format is written as little-endian");

class Writer {
public:
    // Copies the value's bytes as they lie in memory, so T must be trivially copyable and its size
    // is part of the format. Sizes are therefore cast to uint32_t before they get here, since
    // size_t differs between platforms.
    template <class T>
    void put(T value) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        out.append(bytes, sizeof(T));
    }
    void putText(const std::string& text) {
        put(static_cast<std::uint32_t>(text.size()));
        out += text;
    }
    std::string out;
};

// Holds a reference to the bytes, which must outlive it. Every read goes through need first, so
// at_ stays at or below the size.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t from) : bytes_(bytes), at_(from) {}
    template <class T>
    T take() {
        need(sizeof(T));
        T value;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    float takeFinite() {
        const float value = take<float>();
        if (!std::isfinite(value)) throw BadGhostLap("a number is not finite");
        return value;
    }
    std::uint32_t takeCount(std::uint32_t most, const char* what) {
        const auto count = take<std::uint32_t>();
        if (count > most) throw BadGhostLap(std::string("too many ") + what);
        return count;
    }
    std::string takeText() {
        // The length counts bytes, so a name with multi-byte characters reaches the limit sooner.
        const auto size = takeCount(kLongestName, "characters in a name");
        need(size);
        std::string text = bytes_.substr(at_, size);
        at_ += size;
        return text;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    void need(std::size_t size) const {
        // Written as a subtraction because at_ + size could wrap around; the difference cannot, as
        // at_ is never past the end.
        if (bytes_.size() - at_ < size) throw BadGhostLap("the file ends early (truncated)");
    }
    const std::string& bytes_;
    std::size_t at_;
};

void putSample(Writer& w, const GhostSample& s) {
    w.put(s.time);
    for (float v : {s.position.x, s.position.y, s.position.z, s.rotation.x, s.rotation.y, s.rotation.z, s.rotation.w})
        w.put(v);
    w.put(s.steer);
    for (float v : s.spin) w.put(v);
    // Brake is bit 0 and nitro bit 1, so both together give 3, the largest value takeSample
    // accepts.
    w.put(static_cast<std::uint8_t>((s.brake ? 1 : 0) | (s.nitro ? 2 : 0)));
}

GhostSample takeSample(Reader& r) {
    GhostSample s;
    s.time = r.takeFinite();
    // A braced list is evaluated left to right, so x, y and z are taken in file order; plain
    // function arguments would not promise that.
    s.position = {r.takeFinite(), r.takeFinite(), r.takeFinite()};
    s.rotation.x = r.takeFinite();
    s.rotation.y = r.takeFinite();
    s.rotation.z = r.takeFinite();
    s.rotation.w = r.takeFinite();
    s.steer = r.takeFinite();
    for (float& v : s.spin) v = r.takeFinite();
    const auto flags = r.take<std::uint8_t>();
    if (flags > 3) throw BadGhostLap("unknown sample flags");
    s.brake = flags & 1;
    s.nitro = flags & 2;
    return s;
}

}  // namespace

void checkGhostLap(const GhostLap& lap) {
    if (lap.samples.empty()) throw BadGhostLap("the lap has no samples");
    // The comparisons here and below are negated so that NaN, which fails every comparison, is
    // refused too. Equal neighbouring sample times pass; 1.00 followed by 0.95 does not.
    if (!(lap.lapTime > 0) || !std::isfinite(lap.lapTime)) throw BadGhostLap("the lap time is not positive");
    for (std::size_t i = 1; i < lap.samples.size(); ++i)
        if (!(lap.samples[i].time >= lap.samples[i - 1].time)) throw BadGhostLap("the samples are out of time order");
}

std::string encodeGhostLap(const GhostLap& lap) {
    Writer w;
    w.out.append(kMagic, sizeof kMagic);
    w.put(kVersion);
    w.putText(lap.track);
    w.putText(lap.car);
    w.put(lap.lapTime);
    w.put(static_cast<std::uint32_t>(lap.splits.size()));
    for (float split : lap.splits) w.put(split);
    w.put(static_cast<std::uint32_t>(lap.samples.size()));
    for (const GhostSample& s : lap.samples) putSample(w, s);
    // out is a member, not a local variable, so without the move the whole encoded lap would be
    // copied.
    return std::move(w.out);
}

GhostLap decodeGhostLap(const std::string& bytes) {
    // The size test also guarantees that Reader starts inside the bytes, which its subtraction in
    // need depends on.
    if (bytes.size() < sizeof kMagic || bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        throw BadGhostLap("not a ghost lap file");
    Reader r(bytes, sizeof kMagic);
    const auto version = r.take<std::uint32_t>();
    if (version != kVersion) throw BadGhostLap("format version " + std::to_string(version) + " is not known here");
    GhostLap lap;
    lap.track = r.takeText();
    lap.car = r.takeText();
    lap.lapTime = r.takeFinite();
    lap.splits.resize(r.takeCount(kMostSplits, "waypoint times"));
    for (float& split : lap.splits) split = r.takeFinite();
    lap.samples.resize(r.takeCount(kMostSamples, "samples"));
    for (GhostSample& s : lap.samples) s = takeSample(r);
    if (!r.atEnd()) throw BadGhostLap("unexpected bytes after the last sample");
    checkGhostLap(lap);
    return lap;
}
