/*
 * Sets a canvas group's alpha to 1 on enable, then lowers it by fadeSpeed per second until the
 * object deactivates itself.
 */
#include "game/vehicle/UI_FadeOut.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

LANEWAY_COMPONENT(UI_FadeOut) {
    t.field("canvasGroup", &UI_FadeOut::canvasGroup);
    t.field("fadeSpeed", &UI_FadeOut::fadeSpeed);
}

void UI_FadeOut::onEnable() {
    if (!canvasGroup) canvasGroup = object().getComponent<engine::CanvasGroup>();
    if (canvasGroup) canvasGroup->alpha = 1;
}

void UI_FadeOut::onUpdate() {
    if (!canvasGroup) return;
    // At the default 0.05 the fade takes about 20 seconds.
    if (canvasGroup->alpha >= kInvisibleAlpha) canvasGroup->alpha -= fadeSpeed * time().deltaTime();
    else object().setActive(false);
}
