/*
 * Drops an image's alpha to nearly zero on enable and raises it again on each update.
 */
#include "game/vehicle/Vel_AlphaFade.h"

#include "engine/core/FieldCodec.h"

LANEWAY_COMPONENT(Vel_AlphaFade) {
    t.field("alphaImage", &Vel_AlphaFade::alphaImage);
    t.field("fillRate", &Vel_AlphaFade::fillRate);
    t.field("fadeIn", &Vel_AlphaFade::fadeIn);
    t.field("skipFirst", &Vel_AlphaFade::skipFirst);
    t.operation("StartFade", &Vel_AlphaFade::StartFade);
}

namespace {
constexpr float kStartAlpha = 0.001f;
constexpr float kThousandth = 0.001f;
}  // namespace

void Vel_AlphaFade::onEnable() {
    // Lets one enable pass without the reset, then clears itself so that later ones do fade.
    if (skipFirst) {
        skipFirst = false;
        return;
    }
    StartFade();
}

void Vel_AlphaFade::StartFade() {
    if (!alphaImage) return;
    tempColor = alphaImage->color;
    tempColor.a = kStartAlpha;
    alphaImage->color = tempColor;
}

// Per frame, not per second; the widget shows at most full opacity.
void Vel_AlphaFade::onUpdate() {
    if (!alphaImage) return;
    tempColor = alphaImage->color;
    // A fillRate of 20 adds 0.02 per frame, so full opacity takes about 50 frames.
    tempColor.a += static_cast<float>(fillRate) * kThousandth;
    alphaImage->color = tempColor;
}
