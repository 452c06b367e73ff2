/*
 * Keeps one regular and one bold face for the whole process and builds the glyph atlas of each
 * when atlas() first asks for it. useContentFaces() swaps in font bytes from the content, which
 * atlas() then prefers to the system file.
 */
#include "engine/ui/Fonts.h"

#include <memory>
#include <optional>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kRegularAsset = "fonts/DejaVuSans.ttf";
constexpr const char* kBoldAsset = "fonts/DejaVuSans-Bold.ttf";

// The optional round the pointer separates "not tried yet" from "tried and failed", so a broken
// font is loaded and logged once, not on each call.
struct Face {
    std::filesystem::path file;
    std::optional<std::string> contentBytes;  // the content's face, read through its asset files
    std::string contentSource;
    std::optional<std::unique_ptr<GlyphAtlas>> atlas;  // empty until tried; nullptr after a failure
};

Face& face(bool bold) {
    static Face regular{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", {}, {}, {}};
    static Face boldFace{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", {}, {}, {}};
    return bold ? boldFace : regular;
}

}  // namespace

GlyphAtlas* Fonts::atlas(bool bold) {
    Face& f = face(bold);
    if (!f.atlas) {
        try {
            f.atlas = std::make_unique<GlyphAtlas>(f.contentBytes ? Font::fromBytes(*f.contentBytes, f.contentSource)
                                                                  : Font::load(f.file));
        } catch (const ContentError& e) {
            log::error(std::string("user interface text: ") + e.what());
            f.atlas = nullptr;
        }
    }
    return f.atlas->get();
}

void Fonts::useContentFaces(const AssetFiles& files) {
    // Both or neither, so that regular and bold text never come from different sources.
    if (!files.exists(kRegularAsset) || !files.exists(kBoldAsset)) return;
    for (const bool bold : {false, true}) {
        const char* asset = bold ? kBoldAsset : kRegularAsset;
        Face& f = face(bold);
        f.contentBytes = files.read(asset);
        f.contentSource = files.describe(asset);
        // Makes the next atlas() call build from the new bytes. This destroys an atlas already
        // handed out, so no pointer to one may be in use.
        f.atlas.reset();
    }
}

}  // namespace engine
