#pragma once
// Text drawn into a frame's draw list: the glyphs of DejaVu Sans (or Bold) laid out in a box, as
// whole-pixel quads. Labels use it, and widgets that write words of their own (a dial's numbers).
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// Nothing is drawn when the face cannot be loaded or the size is under a pixel.
void addText(UiDrawList& out, std::string_view utf8, const Rect& box, const TextStyle& style, bool bold, Color color);
// The width of one line at a pixel size; 0 when the face cannot be loaded.
float textWidth(std::string_view utf8, float pixelSize, bool bold);

}  // namespace engine
