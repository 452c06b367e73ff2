#pragma once
// The loading overlay at the start of a free-drive scene: fills its bar, puts the player into the car
// at the third tick, and at the fifth (2.5 s) hides itself and lets the rain be heard when it rains.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class LoadingGame : public engine::Component {
public:
    engine::Ref<engine::SceneObject> UiLoading;
    engine::Ref<engine::SceneObject> CameraSwitchControllerObj;
    float flNavar = 0;
    engine::Ref<engine::Image> Navar;
    int TimeFu = 0;
    engine::Ref<engine::AudioSource> Thunder;
    engine::Ref<engine::AudioSource> Rain;

    static constexpr float kTick = 0.5f;
    static constexpr float kFillPerTick = 2.5f;
    static constexpr int kDriveCameraTick = 3;
    static constexpr int kLastTick = 5;

    void onCreate() override;
    void onStart() override;
    void Loading();

private:
    void enableRainSounds(bool enabled);
};
