#pragma once
// A label: text in DejaVu Sans (or Bold) at fontSize canvas units, aligned in its rectangle, with
// lines broken at "\n" and, when `wrap` is set, at spaces to stay inside the width.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

    std::string text;
    float fontSize = 24;
    bool bold = false;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;

    void SetText(const std::string& value) { text = value; }
    void draw(UiDrawList& out, const UiDrawContext& context) const override;
};

}  // namespace engine
