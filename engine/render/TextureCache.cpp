#include "engine/render/TextureCache.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/render/GeneratedTextures.h"

namespace engine {

namespace {
// More would cost llvmpipe more time than the roads gain.
constexpr float kMaxAnisotropy = 8;
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [name, entry] : textures_)
        if (entry.texture) glDeleteTextures(1, &entry.texture);
}

const TextureCache::Entry& TextureCache::get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    Entry entry;
    if (const TextureImage* image = generatedTexture(name)) {
        entry.texture = upload(*image);
        entry.wallsOnly = image->wallsOnly;
    }
    return textures_.emplace(name, entry).first->second;
}

unsigned TextureCache::upload(const TextureImage& image) {
    if (anisotropy_ == 0) {
        anisotropy_ = 1;
        if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
            float most = 1;
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
            anisotropy_ = std::clamp(most, 1.0f, kMaxAnisotropy);
        }
    }
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size, image.size, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
    glActiveTexture(GL_TEXTURE0);
    return texture;
}

}  // namespace engine
