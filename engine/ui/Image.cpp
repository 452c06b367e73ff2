/*
 * Draws an image as up to two rectangles: an optional soft shadow and, over it, the coloured or
 * textured rectangle itself. Lengths in canvas units are multiplied by the context's scale on the
 * way to the draw list.
 */
#include "engine/ui/Image.h"

#include "engine/core/FieldCodec.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

struct ImageFields {
    static constexpr float Image::*fillAmount = &Image::fillAmount_;
};

LANEWAY_COMPONENT(Image) {
    t.inherits<Graphic>();
    t.field("picture", &Image::picture);
    t.field("filled", &Image::filled);
    t.field("fillAmount", ImageFields::fillAmount);
    t.field("cornerRadius", &Image::cornerRadius);
    t.field("shadowColor", &Image::shadowColor);
    t.field("shadowOffset", &Image::shadowOffset);
    t.field("shadowSoftness", &Image::shadowSoftness);
    t.operation("SetFillAmount", &Image::setFillAmount);
}

void Image::draw(UiDrawList& out, const UiDrawContext& c) const {
    std::shared_ptr<UiPicture> shown = currentPicture();
    Rect rect = c.rect;
    Rect uv{0, 0, 1, 1};
    // Rectangle and texture are cut by the same share, so the picture is cropped, not squeezed: at
    // 0.25 a 200 pixel bar draws 50 pixels with the left quarter of its picture.
    if (filled) {
        rect.width *= fillAmount();
        uv.width = fillAmount();
    }
    if (rect.width <= 0 || rect.height <= 0) return;
    const Color tinted = drawColor(c.alpha);
    // Added before the image so that it lies beneath, and given the image's final alpha so that
    // both fade together.
    if (shadowColor.a > 0) drawShadow(out, c, rect, tinted.a);
    out.addRect(rect, uv, tinted, shown.get(), {cornerRadius * c.scale, 0, c.rotation, c.pivot});
}

void Image::drawShadow(UiDrawList& out, const UiDrawContext& c, const Rect& rect, float alpha) const {
    // The shadow falls the same way on the screen however the image is turned.
    const Vector2 offset = shadowOffset * c.scale;
    Color shade = shadowColor;
    shade.a *= alpha;
    // Shifting the pivot by the same offset turns the shadow in place, which keeps the offset
    // itself unrotated.
    out.addRect({rect.x + offset.x, rect.y + offset.y, rect.width, rect.height}, {0, 0, 1, 1}, shade, nullptr,
                {cornerRadius * c.scale, shadowSoftness * c.scale, c.rotation, c.pivot + offset});
}

}  // namespace engine
