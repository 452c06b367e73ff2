#pragma once
// A frame-rate label for testing, shown only when the debug data asks for it: the mean of the
// time-scaled frame rate over each updateInterval, as "60.00 - FPS".
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Vel_FrameRateCounter : public engine::Component {
public:
    float updateInterval = 0.5f;
    engine::Ref<engine::Text> uiText;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;

    static std::string label(float framesPerSecond);

    void onStart() override;
    void onUpdate() override;
};
