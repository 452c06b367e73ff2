#pragma once
// The two faces the user interface writes with, DejaVu Sans and DejaVu Sans Bold, loaded once per
// process on first use, each with its glyph atlas. A face that cannot be loaded is reported once and
// its text is not drawn.
#include <filesystem>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

class Fonts {
public:
    // nullptr when the face could not be loaded.
    static GlyphAtlas* atlas(bool bold);
    // Where the faces are read from (before first use); defaults are the system's DejaVu files.
    static void setFiles(std::filesystem::path regular, std::filesystem::path bold);
};

}  // namespace engine
