#pragma once
// The two faces the user interface writes with, DejaVu Sans and DejaVu Sans Bold, loaded once per
// process on first use, each with its glyph atlas: the system's files unless the content brings its
// own. A face that cannot be loaded is reported once and its text is not drawn.
#include "engine/core/AssetFiles.h"

#include "engine/ui/GlyphAtlas.h"

namespace engine {

class Fonts {
public:
    // nullptr when the face could not be loaded.
    static GlyphAtlas* atlas(bool bold);
    // Uses fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf of the content, read now, when it has
    // both (a phone has no DejaVu of its own); before first use.
    static void useContentFaces(const AssetFiles& files);
};

}  // namespace engine
