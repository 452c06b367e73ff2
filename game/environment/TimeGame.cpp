/*
 * Reads the stored weather at start to choose scenery and light, and again on each update to
 * decide which falling effect to move. A value stored while the scene runs therefore changes which
 * effect follows the player, but not which scenery is shown.
 */
#include "game/environment/TimeGame.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSettings.h"

LANEWAY_COMPONENT(TimeGame) {
    using M = TimeGame;
    t.field("SkySunny", &M::SkySunny);
    t.field("SkyCloudy", &M::SkyCloudy);
    t.field("Sunny", &M::Sunny);
    t.field("Rain", &M::Rain);
    t.field("EffectRain", &M::EffectRain);
    t.field("Snow", &M::Snow);
    t.field("EffectSnow", &M::EffectSnow);
    t.field("PlayerCharacter", &M::PlayerCharacter);
}

namespace {
int weather() { return engine::preferences().getInt("whater", TimeGame::kClear); }

void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

// Any other stored value switches nothing.
void TimeGame::onStart() {
    switch (weather()) {
        case kClear: showScenery(true, false, false); break;
        case kRain:
            cloudOver();
            showScenery(false, true, false);
            break;
        case kSnow:
            cloudOver();
            showScenery(false, false, true);
            break;
        default: break;
    }
}

// Each object is set either on or off, so the state it was authored with does not matter.
void TimeGame::showScenery(bool sunny, bool rain, bool snow) {
    setActive(Sunny, sunny);
    setActive(Rain, rain);
    setActive(EffectRain, rain);
    setActive(Snow, snow);
    setActive(EffectSnow, snow);
}

// Clear weather skips this and keeps the scene's own sky and ambient colours.
void TimeGame::cloudOver() {
    engine::RenderSettings& settings = engine::renderSettings(scene());
    settings.skyMaterial = SkyCloudy;
    settings.ambientGroundColor = {0, 0, 0, 1};
    settings.ambientEquatorColor = {0.5f, 0.5f, 0.5f, 1};
}

void TimeGame::onUpdate() {
    const int w = weather();
    if (w == kRain) followPlayer(EffectRain);
    else if (w == kSnow) followPlayer(EffectSnow);
}

// The character rides inside the car while the player drives, so its position is the player's.
void TimeGame::followPlayer(const engine::Ref<engine::SceneObject>& effect) {
    if (!effect || !PlayerCharacter) return;
    // Detached so that a moving or turning parent no longer carries the effect; on later updates
    // there is normally no parent left to remove.
    if (effect->parent()) effect->setParent(nullptr);
    const engine::Vector3 player = PlayerCharacter->transform().position();
    // Only x and z come from the player: with the player at (12, 3, -40) the effect sits at (12,
    // 70, -40).
    effect->transform().setPosition({player.x, kPrecipitationHeight, player.z});
}
