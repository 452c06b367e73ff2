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
    t.operation("SetFillAmount", &Image::setFillAmount);
}

void Image::draw(UiDrawList& out, const UiDrawContext& c) const {
    std::shared_ptr<UiPicture> shown = currentPicture();
    Rect rect = c.rect;
    Rect uv{0, 0, 1, 1};
    if (filled) {
        rect.width *= fillAmount();
        uv.width = fillAmount();
    }
    if (rect.width <= 0 || rect.height <= 0) return;
    out.addRect(rect, uv, drawColor(c.alpha), shown.get(), c.rotation, c.pivot);
}

}  // namespace engine
