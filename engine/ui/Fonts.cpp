#include "engine/ui/Fonts.h"

#include <memory>
#include <optional>

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Face {
    std::filesystem::path file;
    std::optional<std::unique_ptr<GlyphAtlas>> atlas;  // empty until tried; nullptr after a failure
};

Face& face(bool bold) {
    static Face regular{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", {}};
    static Face boldFace{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", {}};
    return bold ? boldFace : regular;
}

}  // namespace

GlyphAtlas* Fonts::atlas(bool bold) {
    Face& f = face(bold);
    if (!f.atlas) {
        try {
            f.atlas = std::make_unique<GlyphAtlas>(Font::load(f.file));
        } catch (const ContentError& e) {
            log::error(std::string("user interface text: ") + e.what());
            f.atlas = nullptr;
        }
    }
    return f.atlas->get();
}

void Fonts::setFiles(std::filesystem::path regular, std::filesystem::path bold) {
    face(false) = {std::move(regular), {}};
    face(true) = {std::move(bold), {}};
}

}  // namespace engine
