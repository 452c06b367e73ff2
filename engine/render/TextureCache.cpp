/*
 * Keeps one GL texture per generated name and makes it on first request. get looks up the name,
 * uploads on a miss, then brings the filtering in line with the anisotropy asked for. Texture work
 * is done on unit 1 and ends with unit 0 active, so whatever is bound to unit 0 stays bound.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <string>

#include <epoxy/gl.h>

#include "engine/render/GeneratedTextures.h"

namespace engine {

namespace {
// Mesa's software rasterisers offer anisotropic filtering but take many times a frame's budget for it.
bool softwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null on failure, which then counts as a hardware renderer.
    const std::string name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
}
}  // namespace

// Needs the owning GL context still current.
TextureCache::~TextureCache() {
    for (auto& [name, entry] : textures_)
        if (entry.texture) glDeleteTextures(1, &entry.texture);
}

const TextureCache::Entry& TextureCache::get(const std::string& name, float anisotropy) {
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        Entry entry;
        if (const TextureImage* image = generatedTexture(name)) {
            entry.texture = upload(*image);
            entry.wallsOnly = image->wallsOnly;
        }
        // Unknown names are stored too, with texture 0, so they are not looked for again. Map
        // nodes do not move, so returned references stay valid as the cache grows.
        it = textures_.emplace(name, entry).first;
    }
    filter(it->second, anisotropy);
    return it->second;
}

// Quality levels change the anisotropy at run time; the texture follows when next used.
void TextureCache::filter(Entry& entry, float anisotropy) const {
    // A request for 16 on a driver offering 8 gives 8. The inner max keeps the upper bound at 1
    // while the driver has not been asked.
    const float wanted = std::clamp(anisotropy, 1.0f, std::max(driverAnisotropy_, 1.0f));
    if (!entry.texture || wanted == entry.anisotropy) return;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, wanted);
    glActiveTexture(GL_TEXTURE0);
    entry.anisotropy = wanted;
}

unsigned TextureCache::upload(const TextureImage& image) {
    if (driverAnisotropy_ == 0) {
        // Set first, so it stays at 1 when the extension is missing or the renderer is software.
        driverAnisotropy_ = 1;
        if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") && !softwareRasteriser())
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &driverAnisotropy_);
    }
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size, image.size, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // Has to follow the upload, as the smaller levels are made from level 0.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glActiveTexture(GL_TEXTURE0);
    return texture;
}

}  // namespace engine
