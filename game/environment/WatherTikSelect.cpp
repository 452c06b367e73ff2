/*
 * Shows one of three check marks and the matching map pictures. Start only displays the stored
 * weather, while the three operations store a new one first and then go through the same display
 * step. The play scene's weather and the snow material swap read the same stored key.
 */
#include "game/environment/WatherTikSelect.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/common/MenuObjects.h"

LANEWAY_COMPONENT(WatherTikSelect) {
    t.field("Tik1", &WatherTikSelect::Tik1);
    t.field("Tik2", &WatherTikSelect::Tik2);
    t.field("Tik3", &WatherTikSelect::Tik3);
    t.field("FreeMapSunny1", &WatherTikSelect::FreeMapSunny1);
    t.field("FreeMapSunny2", &WatherTikSelect::FreeMapSunny2);
    t.field("FreeMapRainy1", &WatherTikSelect::FreeMapRainy1);
    t.field("FreeMapRainy2", &WatherTikSelect::FreeMapRainy2);
    t.field("FreeMapSnow1", &WatherTikSelect::FreeMapSnow1);
    t.field("FreeMapSnow2", &WatherTikSelect::FreeMapSnow2);
    t.field("Map1", &WatherTikSelect::Map1);
    t.field("Map2", &WatherTikSelect::Map2);
    t.operation("SetTik1", &WatherTikSelect::SetTik1);
    t.operation("SetTik2", &WatherTikSelect::SetTik2);
    t.operation("SetTik3", &WatherTikSelect::SetTik3);
}

namespace {
// These numbers are stored, so they must stay equal to the constants in TimeGame and to kSnow in
// the snow material swap.
constexpr int kClear = 0, kRain = 1, kSnow = 2;
}

void WatherTikSelect::onStart() { show(engine::preferences().getInt("whater", kClear)); }

void WatherTikSelect::SetTik1() { choose(kClear); }
void WatherTikSelect::SetTik2() { choose(kRain); }
void WatherTikSelect::SetTik3() { choose(kSnow); }

void WatherTikSelect::choose(int weather) {
    engine::preferences().setInt("whater", weather);
    show(weather);
}

// Any other stored value switches nothing.
void WatherTikSelect::show(int weather) {
    if (weather < kClear || weather > kSnow) return;
    menu::show(Tik1, weather == kClear);
    menu::show(Tik2, weather == kRain);
    menu::show(Tik3, weather == kSnow);
    const bool mapOpen = (Map1 && Map1->activeInHierarchy()) || (Map2 && Map2->activeInHierarchy());
    // With both panels closed the pictures keep their earlier state; the check marks above are
    // already up to date.
    if (!mapOpen) return;
    // The pictures of both maps are listed, so both are set even when one panel is open. For rain
    // (1) the two Rainy entries go on and the other four off.
    const std::array<std::pair<const engine::Ref<engine::SceneObject>*, int>, 6> pictures{{
        {&FreeMapSunny1, kClear}, {&FreeMapSunny2, kClear}, {&FreeMapRainy1, kRain},
        {&FreeMapRainy2, kRain}, {&FreeMapSnow1, kSnow}, {&FreeMapSnow2, kSnow},
    }};
    for (const auto& [picture, shownFor] : pictures) menu::show(*picture, shownFor == weather);
}
