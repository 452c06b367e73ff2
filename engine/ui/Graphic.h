#pragma once
// Base of the widgets that draw something (Image, Text). Its colour is multiplied by the tint that a
// control lays over it (Button states) and by the alpha of the canvas groups above it. A graphic that
// is a hit target catches the pointer; the press then goes to the nearest object, from the graphic's
// own upwards, that handles pointer events.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class UiDrawList;

// Where and how one widget is drawn this frame.
struct UiDrawContext {
    Rect rect;         // window pixels
    float scale = 1;   // window pixels per canvas unit
    float alpha = 1;   // product of the canvas groups' alphas
    float rotation = 0;
    Vector2 pivot;     // window pixels
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    // The colour the graphic is drawn with: colour x tint, alpha x the groups' alpha.
    Color drawColor(float groupAlpha) const;

    virtual void draw(UiDrawList& out, const UiDrawContext& context) const = 0;

private:
    Color tint_ = Color::white();
};

}  // namespace engine
