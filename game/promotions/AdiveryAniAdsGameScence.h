#pragma once
// A play scene's interstitial: on its button, one press in two shows the interstitial placement
// while "AdiveryAds" is 0, without asking whether one has loaded (the network then reports an error).
#include <string>

#include "engine/core/Component.h"

class AdiveryAniAdsGameScence : public engine::Component {
public:
    std::string AniAD_ID;
    int RandAniAdsa = 0;

    void onStart() override;
    void AdAniShow();
};
