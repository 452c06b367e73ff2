#pragma once
// Pixels the user interface draws with (pictures, the glyph atlas). The renderer keeps one texture
// per source, known by its serial number, and uploads the pixels again whenever the version changes.
#include <atomic>
#include <cstdint>

namespace engine {

class UiTextureSource {
public:
    UiTextureSource() : serial_(nextSerial()) {}
    virtual ~UiTextureSource() = default;
    UiTextureSource(const UiTextureSource&) = delete;
    UiTextureSource& operator=(const UiTextureSource&) = delete;

    std::uint64_t serial() const { return serial_; }
    std::uint64_t version() const { return version_; }
    virtual int width() const = 0;
    virtual int height() const = 0;
    // 1 (coverage, drawn as white with that alpha) or 4 (RGBA), rows from the top.
    virtual int channels() const = 0;
    virtual const std::uint8_t* pixels() const = 0;

protected:
    void pixelsChanged() { ++version_; }

private:
    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }
    std::uint64_t serial_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
