#pragma once
// Fades an image in from transparent each time it is shown: fillRate thousandths of alpha per frame.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

class Vel_AlphaFade : public engine::Component {
public:
    engine::Ref<engine::Image> alphaImage;
    engine::Color tempColor;
    int fillRate = 0;
    bool fadeIn = true;
    bool skipFirst = false;

    void StartFade();

    void onEnable() override;
    void onUpdate() override;
};
