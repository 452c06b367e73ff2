#pragma once
// The menu's ads: sets the advertising network up, shows the top banner, offers interstitials at
// start, every 230 s and on some button presses, and a rewarded video that pays 1000 coins when
// watched to the end. "AdiveryAds" 0 allows the banner and the interstitial; the video is always
// offered.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AdNetwork.h"
#include "engine/ui/Text.h"
#include "game/common/BannerControl.h"

class AdiveryStart : public engine::Component, public BannerControl {
public:
    std::string APP_ID;
    std::string Banner_ID;
    std::string Video_ID;
    std::string AniAD_ID;
    std::shared_ptr<engine::AdBanner> bannerAd;
    engine::Ref<engine::SceneObject> ButtonFreeCoin;
    engine::Ref<engine::SceneObject> DialogFreeCoin;
    engine::Ref<engine::SceneObject> LoadStatusPayamComplate;
    engine::Ref<engine::SceneObject> LoadStatusPayamField;
    engine::Ref<engine::Text> EmtyazKol;
    bool AdVideoExist = false;
    bool AdAniExist = false;
    int RandAniAds = 0;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    void AdVideoShow();
    void ShowDialogFreeCoin();
    void CloseDialogFreeCoin();
    void CloseButtonFreeCoin();
    void AdAniShow();
    void BannerHide();
    void hideBanner() override { BannerHide(); }
    void BannerAdShow();
    void FirstAniAdShow();
    void DisablePayamVideoAdsComplate();
    void DisablePayamVideoAdsField();

private:
    void videoReady(const std::string& placement);
    void videoClosed(bool rewarded);
    void showInterstitial();

    engine::AdNetwork::ListenerId videoListener_ = 0;
    engine::AdNetwork::ListenerId interstitialListener_ = 0;
};
