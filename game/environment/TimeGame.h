#pragma once
// The weather of a play scene, from the stored choice: clear, rain or snow scenery, the cloudy sky
// and dim ambient light of bad weather, and the rain or snow that falls over the player at height 70.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Material.h"

class TimeGame : public engine::Component {
public:
    engine::Resource<engine::Material> SkySunny;
    engine::Resource<engine::Material> SkyCloudy;
    engine::Ref<engine::SceneObject> Sunny;
    engine::Ref<engine::SceneObject> Rain;
    engine::Ref<engine::SceneObject> EffectRain;
    engine::Ref<engine::SceneObject> Snow;
    engine::Ref<engine::SceneObject> EffectSnow;
    engine::Ref<engine::SceneObject> PlayerCharacter;

    static constexpr int kClear = 0;
    static constexpr int kRain = 1;
    static constexpr int kSnow = 2;
    static constexpr float kPrecipitationHeight = 70;

    void onStart() override;
    void onUpdate() override;

private:
    void showScenery(bool sunny, bool rain, bool snow);
    void cloudOver();
    void followPlayer(const engine::Ref<engine::SceneObject>& effect);
};
