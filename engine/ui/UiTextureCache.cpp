/*
 * Binding a source finds or creates its GPU copy, uploads the pixels if they are new or changed,
 * and stamps the entry with the frame. Collecting compares those stamps with the current frame and
 * deletes what has gone stale.
 */
#include "engine/ui/UiTextureCache.h"

#include <epoxy/gl.h>

namespace engine {

UiTextureCache::~UiTextureCache() {
    for (auto& [serial, entry] : textures_) glDeleteTextures(1, &entry.texture);
}

// Returns with the new texture still bound, which upload relies on. The swizzle is set only here,
// so a source must keep its channel count for life.
unsigned UiTextureCache::create(bool coverage) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Glyphs are drawn at the size they were rasterised at; pictures are often shown smaller.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, coverage ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    if (coverage) {
        // The single stored byte is read as alpha and the colour as 1: a byte of 128 samples as
        // white at about half opacity.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    return texture;
}

void UiTextureCache::upload(const UiTextureSource& source) {
    const bool coverage = source.channels() == 1;
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel picture 5 wide
    // would be read as 8 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, source.width(), source.height(), 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, source.pixels());
    // The mipmap filter needs the full chain, which has to be rebuilt after every upload.
    if (!coverage) glGenerateMipmap(GL_TEXTURE_2D);
}

void UiTextureCache::bind(const UiTextureSource* source, long frame) {
    if (!source) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    auto [it, added] = textures_.try_emplace(source->serial());
    Entry& entry = it->second;
    entry.lastUsedFrame = frame;
    // A new entry skips the version test: its version starts at 0, the same as a source that has
    // never changed, and would pass for already uploaded.
    if (added) {
        entry.texture = create(source->channels() == 1);
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        if (entry.version == source->version()) return;
    }
    upload(*source);
    entry.version = source->version();
}

void UiTextureCache::collect(long frame, long keepFrames) {
    std::erase_if(textures_, [&](auto& item) {
        // At frame 1000 with 300 to keep, a copy last used in frame 700 stays and one from 699
        // goes.
        if (item.second.lastUsedFrame >= frame - keepFrames) return false;
        glDeleteTextures(1, &item.second.texture);
        return true;
    });
}

}  // namespace engine
