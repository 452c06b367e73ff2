/*
 * Stores synthesised clips as files and maps them back. Reading and writing both derive the path
 * from keyOf and the start of the samples from samplesOffset, so the two must agree on the layout:
 * header, name, zero padding, samples. Reading checks the file step by step, and any failure
 * removes it and returns null, which tells the caller to make the clip again.
 */
#include "engine/audio/ClipCache.h"

#include <atomic>
#include <cstring>
#include <system_error>

#include "engine/audio/MappedFile.h"
#include "engine/core/CacheFiles.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'L', 'W', 'C', 'L', 'I', 'P', '\r', '\n'};
constexpr std::size_t kCheckChunk = 1 << 20;  // bytes checked before their pages are let go

// Copied to and from disk as raw bytes, so a change to its fields changes the file format. The
// fields fill 48 bytes with no gaps.
struct FileHeader {
    char magic[8];
    std::uint32_t version;
    std::uint32_t sampleRate;
    std::uint32_t channels;
    std::uint32_t frames;
    std::uint64_t key;
    std::uint64_t checksum;
    std::uint32_t nameBytes;
    std::uint32_t reserved;
};

std::uint64_t keyOf(const std::string& clipName) {
    // The zero byte keeps version and name apart; without it version 1 with "2x" would hash like
    // version 12 with "x".
    const std::string text = std::to_string(ClipCache::kSynthesisVersion) + '\0' + clipName;
    return fnv1a(text.data(), text.size());
}

// Rounds up to a multiple of 16 so the mapped floats are aligned: a 4-byte name gives 48 + 4 + 15
// = 67, and so offset 64.
std::size_t samplesOffset(std::size_t nameBytes) { return (sizeof(FileHeader) + nameBytes + 15) / 16 * 16; }

void reportOnce(const std::string& message) {
    // One flag for the whole process: after the first message every later one is dropped, whatever
    // its text.
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true)) log::warning(message);
}

}  // namespace

ClipCache::ClipCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::optional<std::filesystem::path> ClipCache::defaultDirectory() { return userCacheDirectory(); }

std::filesystem::path ClipCache::fileFor(const std::string& clipName) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.clip", static_cast<unsigned long long>(keyOf(clipName)));
    return directory_ / name;
}

std::shared_ptr<AudioClip> ClipCache::read(const std::string& clipName) const {
    const std::filesystem::path path = fileFor(clipName);
    auto damaged = [&](const char* why) -> std::shared_ptr<AudioClip> {
        log::warning("clip cache: \"" + path.string() + "\" (" + clipName + ") " + why + "; making it again");
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return nullptr;
    };
    std::shared_ptr<MappedFile> file = MappedFile::open(path);
    std::error_code error;
    // A file that does not exist is an ordinary miss and is not logged; one that exists but cannot
    // be opened counts as damaged.
    if (!file) return std::filesystem::exists(path, error) ? damaged("cannot be read") : nullptr;
    const std::span<const std::byte> bytes = file->bytes();
    FileHeader header{};
    if (bytes.size() < sizeof header) return damaged("is too short");
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return damaged("is not a clip file");
    if (header.version != kSynthesisVersion || header.key != keyOf(clipName)) return damaged("belongs to another clip");
    const std::size_t offset = samplesOffset(header.nameBytes);
    const std::size_t sampleBytes = std::size_t{header.frames} * header.channels * sizeof(float);
    // The exact size is settled before the name and samples are touched, so the reads below stay
    // inside the mapping.
    if (header.frames == 0 || (header.channels != 1 && header.channels != 2) || bytes.size() != offset + sampleBytes)
        return damaged("has the wrong size");
    // Two names with the same hash would share one file; comparing the full name tells them apart.
    if (std::string_view(reinterpret_cast<const char*>(bytes.data() + sizeof header), header.nameBytes) != clipName)
        return damaged("belongs to another clip");
    // Runs over the samples in 1 MiB steps, while write() does it in one call, so checksumStep
    // must give the same result either way. A 2.5 MiB clip takes three steps, the last of half a
    // MiB.
    std::uint64_t checksum = kHashStart;
    for (std::size_t at = 0; at < sampleBytes; at += kCheckChunk) {
        const std::size_t length = std::min(kCheckChunk, sampleBytes - at);
        checksum = checksumStep(checksum, bytes.data() + offset + at, length);
        file->release(offset + at, length);
    }
    if (checksum != header.checksum) return damaged("fails its checksum");
    const auto* samples = reinterpret_cast<const float*>(bytes.data() + offset);
    // The checksum covers the samples but not the header, so a sample rate AudioClip refuses is
    // first noticed here.
    try {
        return std::make_shared<AudioClip>(clipName, static_cast<int>(header.sampleRate), static_cast<int>(header.channels),
                                           std::span<const float>(samples, sampleBytes / sizeof(float)), file);
    } catch (const std::invalid_argument&) {
        return damaged("has an impossible shape");
    }
}

bool ClipCache::write(const AudioClip& clip) const {
    const std::span<const float> samples = clip.samples();
    // A clip without samples is not stored, as read() rejects a file of zero frames; nothing is
    // logged.
    if (samples.empty()) return false;
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kSynthesisVersion;
    header.sampleRate = static_cast<std::uint32_t>(clip.sampleRate());
    header.channels = static_cast<std::uint32_t>(clip.channels());
    header.frames = static_cast<std::uint32_t>(clip.frames());
    header.key = keyOf(clip.name());
    header.nameBytes = static_cast<std::uint32_t>(clip.name().size());
    const auto* sampleBytes = reinterpret_cast<const char*>(samples.data());
    header.checksum = checksumStep(kHashStart, sampleBytes, samples.size_bytes());
    const std::string padding(samplesOffset(clip.name().size()) - sizeof header - clip.name().size(), '\0');
    std::error_code error;
    // The error is not looked at: if the folder is unusable, the write below fails and reports it.
    std::filesystem::create_directories(directory_, error);
    if (replaceFileWhole(fileFor(clip.name()), {{reinterpret_cast<const char*>(&header), sizeof header}, clip.name(),
                                                padding, {sampleBytes, samples.size_bytes()}}))
        return true;
    reportOnce("clip cache: cannot write in \"" + directory_.string() + "\"; clips are made again in every run");
    return false;
}

}  // namespace engine
