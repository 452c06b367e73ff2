#pragma once
// Fades a panel out from full opacity each time it is shown, then switches it off.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

class UI_FadeOut : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeSpeed = 0.05f;

    void onEnable() override;
    void onUpdate() override;

    static constexpr float kInvisibleAlpha = 0.001f;
};
