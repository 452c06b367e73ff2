#pragma once
// A play scene's guard against a banner left over from the menu: hides the banner of its placement at
// start and again 5 s later. Nothing here creates a banner, so with none there is nothing to do.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdNetwork.h"

class AdiveryHideBanner : public engine::Component {
public:
    std::string Banner_ID;
    std::shared_ptr<engine::AdBanner> bannerAd;

    void onStart() override;
    void BannerAdHide();
};
