/*
 * Hides a leftover banner by looking it up by placement, once at start and once more after a
 * delay.
 */
#include "game/promotions/AdiveryHideBanner.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"

LANEWAY_COMPONENT(AdiveryHideBanner) {
    t.field("Banner_ID", &AdiveryHideBanner::Banner_ID);
    t.operation("BannerAdHide", &AdiveryHideBanner::BannerAdHide);
}

namespace {
constexpr float kSecondTry = 5;
}

void AdiveryHideBanner::onStart() {
    BannerAdHide();
    schedule("BannerAdHide", kSecondTry);
}

void AdiveryHideBanner::BannerAdHide() {
    // Looked up again while none is held, so the second try can find a later banner.
    if (!bannerAd)
        if (engine::AdNetwork* network = engine::adNetwork()) bannerAd = network->findBanner(Banner_ID);
    if (bannerAd) bannerAd->hide();
}
