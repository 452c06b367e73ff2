#pragma once
// A coloured rectangle, or a picture tinted by the colour. A filled image shows only the left part of
// itself, fillAmount (0..1) of its width: bars and gauges. Corners can be rounded, and a soft shadow
// (drawn when its colour is not transparent) can lie under it; lengths are canvas units.
#include <memory>

#include "engine/core/ResourceStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPicture.h"

namespace engine {

class Image : public Graphic {
public:
    Resource<UiPicture> picture;
    bool filled = false;
    float cornerRadius = 0;
    Color shadowColor = Color::clear();
    Vector2 shadowOffset{0, 4};
    float shadowSoftness = 12;

    float fillAmount() const { return clamp01(fillAmount_); }
    // Values outside 0..1 are kept but shown clamped, so a bar is full from any value of 1 or more.
    void setFillAmount(float amount) { fillAmount_ = amount; }

    // Shows a picture made by code instead of the authored one (nullptr: back to the authored one).
    void setPicture(std::shared_ptr<UiPicture> shown) { shown_ = std::move(shown); }
    std::shared_ptr<UiPicture> currentPicture() const { return shown_ ? shown_ : picture.get(); }

    void draw(UiDrawList& out, const UiDrawContext& context) const override;

private:
    friend struct ImageFields;
    void drawShadow(UiDrawList& out, const UiDrawContext& context, const Rect& rect, float alpha) const;

    float fillAmount_ = 1;
    std::shared_ptr<UiPicture> shown_;
};

}  // namespace engine
