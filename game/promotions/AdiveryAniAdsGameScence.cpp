/*
 * Prepares an interstitial when the scene starts and shows it on about half of the button presses,
 * with the ad switch read afresh each time.
 */
#include "game/promotions/AdiveryAniAdsGameScence.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/AdNetwork.h"

LANEWAY_COMPONENT(AdiveryAniAdsGameScence) {
    t.field("AniAD_ID", &AdiveryAniAdsGameScence::AniAD_ID);
    t.field("RandAniAdsa", &AdiveryAniAdsGameScence::RandAniAdsa);
    t.operation("AdAniShow", &AdiveryAniAdsGameScence::AdAniShow);
}

void AdiveryAniAdsGameScence::onStart() {
    // The menu prepared the placement; a play scene reached directly prepares its own.
    engine::AdNetwork* network = engine::adNetwork();
    if (network && engine::preferences().getInt("AdiveryAds") == 0 && !network->isLoaded(AniAD_ID))
        network->prepareInterstitial(AniAD_ID);
}

void AdiveryAniAdsGameScence::AdAniShow() {
    // The upper bound is excluded, so the draw is 1 or 2 and only 2 goes on. It is stored even
    // when ads are off.
    RandAniAdsa = engine().random().range(1, 3);
    if (RandAniAdsa != 2 || engine::preferences().getInt("AdiveryAds") != 0) return;
    if (engine::AdNetwork* network = engine::adNetwork()) network->show(AniAD_ID);
}
