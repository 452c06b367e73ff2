#pragma once
// GPU copies of the user interface's textures for one GL context, known by the source's serial
// number (a picture that died can never be mistaken for a new one at its address) and uploaded again
// when the source's version changes. Coverage textures (the glyph atlas) read as white with the
// coverage as alpha. Copies unused for a while are freed.
#include <cstdint>
#include <unordered_map>

#include "engine/ui/UiTextureSource.h"

namespace engine {

class UiTextureCache {
public:
    UiTextureCache() = default;
    ~UiTextureCache();
    UiTextureCache(const UiTextureCache&) = delete;
    UiTextureCache& operator=(const UiTextureCache&) = delete;

    // Binds the source's texture (none for nullptr) to the active unit.
    void bind(const UiTextureSource* source, long frame);
    // Frees the copies not drawn since frame - keepFrames.
    void collect(long frame, long keepFrames = 300);
    std::size_t size() const { return textures_.size(); }

private:
    struct Entry {
        unsigned texture = 0;
        std::uint64_t version = 0;
        long lastUsedFrame = 0;
    };
    static unsigned create(bool coverage);
    static void upload(const UiTextureSource& source);

    std::unordered_map<std::uint64_t, Entry> textures_;
};

}  // namespace engine
