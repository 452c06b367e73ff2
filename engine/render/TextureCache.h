#pragma once
// The generated textures of one GL context, uploaded the first time a material names them: mipmapped
// and, where the driver offers it and the quality level asks, anisotropically filtered so road texture
// stays crisp at a glance.
#include <map>
#include <string>

namespace engine {

struct TextureImage;

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Entry {
        unsigned texture = 0;
        bool wallsOnly = false;
        float anisotropy = 1;
    };
    // The texture of a generated name, with at most `anisotropy` taps where the driver offers them;
    // a zero texture for an unknown name.
    const Entry& get(const std::string& name, float anisotropy = 1);
    // The most the driver offers (1 when it has none); known once a texture was made.
    float driverAnisotropy() const { return driverAnisotropy_; }

private:
    unsigned upload(const TextureImage& image);
    void filter(Entry& entry, float anisotropy) const;

    std::map<std::string, Entry, std::less<>> textures_;
    float driverAnisotropy_ = 0;  // 0 until first asked
};

}  // namespace engine
