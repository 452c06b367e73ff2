#pragma once
// The generated textures of one GL context, uploaded the first time a material names them: mipmapped
// and, where the driver offers it, anisotropically filtered so road texture stays crisp at a glance.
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
    };
    // The texture of a generated name; a zero texture for an unknown one.
    const Entry& get(const std::string& name);
    // The anisotropy in force (1 when the driver has none).
    float anisotropy() const { return anisotropy_; }

private:
    unsigned upload(const TextureImage& image);

    std::map<std::string, Entry, std::less<>> textures_;
    float anisotropy_ = 0;  // 0 until first asked
};

}  // namespace engine
