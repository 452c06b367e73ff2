/*
 * Runs the menu's banner, interstitials and rewarded video from one start routine, timers and
 * network callbacks. Listeners raise AdVideoExist and AdAniExist when an ad is ready; the show
 * methods lower them again before handing the placement to the network. The ad switch is read at
 * each banner or interstitial attempt, so a change in the preferences counts from the next one.
 * The listeners capture this component, so onDestroy has to remove them.
 */
#include "game/promotions/AdiveryStart.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/promotions/PromotionCoins.h"

LANEWAY_COMPONENT(AdiveryStart) {
    t.field("APP_ID", &AdiveryStart::APP_ID);
    t.field("Banner_ID", &AdiveryStart::Banner_ID);
    t.field("Video_ID", &AdiveryStart::Video_ID);
    t.field("AniAD_ID", &AdiveryStart::AniAD_ID);
    t.field("ButtonFreeCoin", &AdiveryStart::ButtonFreeCoin);
    t.field("DialogFreeCoin", &AdiveryStart::DialogFreeCoin);
    t.field("LoadStatusPayamComplate", &AdiveryStart::LoadStatusPayamComplate);
    t.field("LoadStatusPayamField", &AdiveryStart::LoadStatusPayamField);
    t.field("EmtyazKol", &AdiveryStart::EmtyazKol);
    t.field("AdVideoExist", &AdiveryStart::AdVideoExist);
    t.field("AdAniExist", &AdiveryStart::AdAniExist);
    t.field("RandAniAds", &AdiveryStart::RandAniAds);
    t.operation("AdVideoShow", &AdiveryStart::AdVideoShow);
    t.operation("ShowDialogFreeCoin", &AdiveryStart::ShowDialogFreeCoin);
    t.operation("CloseDialogFreeCoin", &AdiveryStart::CloseDialogFreeCoin);
    t.operation("CloseButtonFreeCoin", &AdiveryStart::CloseButtonFreeCoin);
    t.operation("AdAniShow", &AdiveryStart::AdAniShow);
    t.operation("BannerHide", &AdiveryStart::BannerHide);
    t.operation("BannerAdShow", &AdiveryStart::BannerAdShow);
    t.operation("FirstAniAdShow", &AdiveryStart::FirstAniAdShow);
    t.operation("DisablePayamVideoAdsComplate", &AdiveryStart::DisablePayamVideoAdsComplate);
    t.operation("DisablePayamVideoAdsField", &AdiveryStart::DisablePayamVideoAdsField);
}

namespace {
constexpr int kVideoReward = 1000;
constexpr float kBannerDelay = 2, kFirstInterstitialDelay = 2;
constexpr float kInterstitialRepeatFirst = 35, kInterstitialRepeatEvery = 230;
constexpr float kPaidNoticeSeconds = 3, kUnpaidNoticeSeconds = 2;

bool adsOn() { return engine::preferences().getInt("AdiveryAds") == 0; }
// An unset reference is skipped, so a scene may leave out some of these panels.
void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

void AdiveryStart::onCreate() {
    // Writes the default only when the key is absent, which keeps a stored choice to switch ads
    // off.
    if (!engine::preferences().hasKey("AdiveryAds")) engine::preferences().setInt("AdiveryAds", 0);
}

void AdiveryStart::onStart() {
    engine::AdNetwork* network = engine::adNetwork();
    // Without a network no timer is started either, so the methods below are reached only through
    // buttons.
    if (!network) return;
    // The application id goes in before a placement is prepared.
    network->configure(APP_ID);
    schedule("BannerAdShow", kBannerDelay);
    network->prepareRewardedVideo(Video_ID);
    engine::AdListener video;
    video.onError = [](const std::string& placement, const std::string& reason) {
        engine::log::error("Rewarded Error => " + placement + " : " + reason);
    };
    video.onRewardedVideoLoaded = [this](const std::string& placement) { videoReady(placement); };
    video.onRewardedVideoClosed = [this](const std::string&, bool rewarded) { videoClosed(rewarded); };
    // The id is kept for onDestroy; 0 stands for no listener.
    videoListener_ = network->addListener(std::move(video));
    // Decided once per start. With ads off there is neither a prepared interstitial nor a listener
    // to raise AdAniExist.
    if (adsOn()) {
        network->prepareInterstitial(AniAD_ID);
        engine::AdListener interstitial;
        interstitial.onError = [](const std::string& placement, const std::string& reason) {
            engine::log::error("Interstitial Error => " + placement + " : " + reason);
        };
        interstitial.onInterstitialLoaded = [this](const std::string&) { AdAniExist = true; };
        interstitialListener_ = network->addListener(std::move(interstitial));
    }
    auto& store = engine::preferences();
    if (!store.hasKey("AdiveryAniAdRandomNumber")) store.setInt("AdiveryAniAdRandomNumber", 3);
    // The upper bound is excluded: the default 3 draws 1 or 2, a chance of one in two, and a
    // stored 5 gives one in four. A win only schedules the attempt; FirstAniAdShow still needs a
    // loaded ad when the 2 s are over.
    if (engine().random().range(1, store.getInt("AdiveryAniAdRandomNumber")) == 1) schedule("FirstAniAdShow", kFirstInterstitialDelay);
    // Runs whatever the draw above gave: attempts come at 35 s, 265 s, 495 s and so on, and one
    // that finds no loaded ad is simply passed over.
    scheduleRepeating("FirstAniAdShow", kInterstitialRepeatFirst, kInterstitialRepeatEvery);
}

void AdiveryStart::onDestroy() {
    engine::AdNetwork* network = engine::adNetwork();
    if (!network) return;
    // The interstitial id is still 0 when ads were off at start, so it is skipped.
    for (auto id : {videoListener_, interstitialListener_})
        if (id) network->removeListener(id);
}

void AdiveryStart::BannerAdShow() {
    engine::AdNetwork* network = engine::adNetwork();
    if (!adsOn() || !network) return;
    bannerAd = network->createBanner(Banner_ID, engine::BannerType::Standard, engine::BannerPosition::Top);
    // The callback is set before load, so a quick answer is not missed. It holds the banner
    // weakly, because a shared pointer inside the banner's own callback would keep the banner
    // alive. The switch is tested again since it may have changed during loading.
    bannerAd->onLoaded([banner = std::weak_ptr(bannerAd)] {
        if (auto shown = banner.lock(); shown && adsOn()) shown->show();
    });
    bannerAd->load();
}

void AdiveryStart::BannerHide() {
    if (bannerAd && adsOn()) bannerAd->hide();
}

void AdiveryStart::showInterstitial() {
    // Lowered before showing, so one loaded ad is not offered twice; only the listener's next
    // loaded report raises it again.
    AdAniExist = false;
    if (engine::AdNetwork* network = engine::adNetwork()) network->show(AniAD_ID);
}

void AdiveryStart::FirstAniAdShow() {
    if (adsOn() && AdAniExist) showInterstitial();
}

void AdiveryStart::AdAniShow() {
    // Draws 1 or 2, so about half the presses go on to the switch and the loaded flag.
    RandAniAds = engine().random().range(1, 3);
    if (RandAniAds == 2 && adsOn() && AdAniExist) showInterstitial();
}

void AdiveryStart::videoReady(const std::string& placement) {
    engine::AdNetwork* network = engine::adNetwork();
    // The network is asked once more, so the button appears only for a placement that can be shown
    // now.
    if (!network || !network->isLoaded(placement)) return;
    AdVideoExist = true;
    setActive(ButtonFreeCoin, true);
}

void AdiveryStart::AdVideoShow() {
    if (!AdVideoExist) return;
    // Cleared first, so a second press does nothing until videoReady has run again.
    AdVideoExist = false;
    setActive(ButtonFreeCoin, false);
    setActive(DialogFreeCoin, false);
    if (engine::AdNetwork* network = engine::adNetwork()) network->show(Video_ID);
}

void AdiveryStart::videoClosed(bool rewarded) {
    if (rewarded) {
        // The coins are paid here, on closing, and not when the video starts; a video closed early
        // gets only the shorter unpaid notice.
        promotions::showCount(EmtyazKol, promotions::addCoins(kVideoReward));
        setActive(LoadStatusPayamComplate, true);
        schedule("DisablePayamVideoAdsComplate", kPaidNoticeSeconds);
    } else {
        setActive(LoadStatusPayamField, true);
        schedule("DisablePayamVideoAdsField", kUnpaidNoticeSeconds);
    }
}

void AdiveryStart::ShowDialogFreeCoin() { setActive(DialogFreeCoin, true); }
void AdiveryStart::CloseDialogFreeCoin() { setActive(DialogFreeCoin, false); }
void AdiveryStart::CloseButtonFreeCoin() { setActive(ButtonFreeCoin, false); }
void AdiveryStart::DisablePayamVideoAdsComplate() { setActive(LoadStatusPayamComplate, false); }
void AdiveryStart::DisablePayamVideoAdsField() { setActive(LoadStatusPayamField, false); }
