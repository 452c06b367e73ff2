// The promotion surfaces the remote configuration opens: their picture loads, one-shot keys, links
// and coin payments.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/UrlHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/BackgroundDecode.h"
#include "engine/services/PictureDecoder.h"
#include "game/promotions/GetFileTxt.h"
#include "game/promotions/PromotionCoins.h"

namespace {

// Seconds that the subscribe payment's notice stays open before
// SubScribeAddCoinDialogComplateClose hides it.
constexpr float kSubscribeNoticeSeconds = 3;

// Only the presence of the key counts; the 1 that markShown writes is never read here.
bool shownBefore(const std::string& oneShotKey) { return engine::preferences().hasKey(oneShotKey); }
void markShown(const std::string& oneShotKey) { engine::preferences().setInt(oneShotKey, 1); }
void setActive(const GetFileTxt::ObjectRef& object, bool active) {
    if (object) object->setActive(active);
}
// A missing object counts as inactive, so GoToSiteLink still starts a load when there is no dialog
// object.
bool isActive(const GetFileTxt::ObjectRef& object) { return object && object->activeSelf(); }

}  // namespace

// Returns a new picture of the same size with the pixels copied unchanged, four bytes for each.
std::shared_ptr<engine::UiPicture> GetFileTxt::EnhanceTextureQuality(const engine::UiPicture& source) {
    // The width is widened first so the whole product is computed in size_t: 1024 x 512 x 4 gives
    // 2,097,152 bytes.
    const std::size_t bytes = static_cast<std::size_t>(source.width()) * source.height() * 4;
    return std::make_shared<engine::UiPicture>(source.width(), source.height(),
                                               std::vector<std::uint8_t>(source.pixels(), source.pixels() + bytes));
}

// The arguments are taken by value because the routine outlives the call that starts it; a later
// change to a member such as matndialogPic does not reach a load under way. The panel opens before
// the download, so it stays open, with its old picture, when the load fails.
engine::Routine GetFileTxt::loadPicture(ObjectRef panel, engine::Ref<engine::Image> image, std::string address, bool openPanel) {
    if (openPanel) setActive(panel, true);
    engine::WebSettings settings;
    settings.caBundle = caBundle;
    // Seconds become whole milliseconds: 2.5 gives 2500, and any fraction of a millisecond is
    // dropped.
    settings.connectTimeoutMs = static_cast<long>(connectTimeoutSeconds * 1000);
    settings.totalTimeoutMs = static_cast<long>(timeoutSeconds * 1000);
    settings.maxBytes = engine::kPictureResponseLimit;
    const auto request = engine::WebRequest::get(address, settings);
    co_await engine::untilDone(*request);
    if (!request->succeeded()) {
        engine::log::error("error " + request->error());
        co_return;
    }
    auto decoding = engine::decodeInBackground([bytes = request->body()] { return engine::decodePicture(bytes); });
    co_await engine::untilReady(decoding);
    try {
        // The result is taken inside the try so that a PictureError from the decoding is logged
        // with its address, leaving the image as it was.
        const auto downloaded = decoding.get();
        if (image) image->setPicture(EnhanceTextureQuality(*downloaded));
    } catch (const engine::PictureError& e) {
        engine::log::error("error " + address + ": " + e.what());
    }
}

void GetFileTxt::LoadImageDialogAds() { startRoutine(loadPicture(DialogShowAds, picAdsDialog, matndialogPic, true)); }
void GetFileTxt::LoadImageDialogAddCoin() { startRoutine(loadPicture(DialogAddCoinShow, picAddCoinDialog, dialogAddCoinPic, true)); }
void GetFileTxt::LoadImageDialogPayamTik() { startRoutine(loadPicture(DialogPayamTikShow, ImageDialogPayamTik, DialogPayamTikPic, true)); }
void GetFileTxt::LoadImageDialogSubScribe() { startRoutine(loadPicture(DialogSubScribeShow, ImageDialogSubScribe, DialogSubScribePic, true)); }
// The panel is not opened here, because readAnimatedAd has already switched it on.
void GetFileTxt::LoadImageAniAd() { startRoutine(loadPicture(DialogAniAdShow, ImageAniAd, AniAdPic, false)); }



// An open dialog is not loaded again. The one-shot key is not consulted here, so a click can
// reopen a dialog that ShowMatnDialogAds would no longer show. Other action words do nothing.
void GetFileTxt::GoToSiteLink() {
    if (actionklick == "site") engine::openUrl(link);
    else if (actionklick == "Dialog" && !isActive(DialogShowAds)) LoadImageDialogAds();
}

void GetFileTxt::ClickBtnDialogAds() {
    engine::openUrl(linkdialog);
    setActive(DialogShowAds, false);
}

void GetFileTxt::ClickBtnAniAdLink() {
    engine::openUrl(LinkAniAd);
    setActive(DialogAniAdShow, false);
}

void GetFileTxt::GoToSubScribeLink() {
    schedule("SubScribeAddCoin", static_cast<float>(ZamanjayzeCoin));
    engine::openUrl(linkdialogSubScribeBtnClick);
}

// addCoins stores the payment and returns the new balance for AllCoin, while SubscribeCoin shows
// the payment alone: 500 coins on a balance of 1,000 show as 1,500 and 500.
void GetFileTxt::SubScribeAddCoin() {
    promotions::showCount(AllCoin, promotions::addCoins(TedadSubScribeAddCoin));
    promotions::showCount(SubscribeCoin, TedadSubScribeAddCoin);
    setActive(AddSubscribeCoinComplate, true);
    schedule("SubScribeAddCoinDialogComplateClose", kSubscribeNoticeSeconds);
}

void GetFileTxt::SubScribeAddCoinDialogComplateClose() { setActive(AddSubscribeCoinComplate, false); }

void GetFileTxt::ShowMatnDialogAds() {
    if (shownBefore(prefskeyDialog)) return;
    // Marked before the load starts, so a download that fails still uses up the showing for this
    // key.
    markShown(prefskeyDialog);
    LoadImageDialogAds();
}

void GetFileTxt::ShowDialogAddCoin() {
    if (shownBefore(prefsDialogAddCoinKey)) return;
    const int user = engine::preferences().getInt("IdUserC");
    const auto listed = std::count(IdUserForAddCoin.begin(), IdUserForAddCoin.end(), user);
    // Leaves before the key is marked, so a later file that lists this player can still pay under
    // the same key.
    if (listed == 0) return;
    markShown(prefsDialogAddCoinKey);
    // One dialog however often the id is listed; every listing pays.
    LoadImageDialogAddCoin();
    int balance = 0;
    // At least one pass runs, so balance is what addCoins last returned. With 1,000 coins, a gift
    // of 500 and two listings it goes to 1,500 and then 2,000.
    for (long i = 0; i < listed; ++i) balance = promotions::addCoins(TedadAddCoin);
    promotions::showCount(AllCoin, balance);
}

void GetFileTxt::ShowDialogPayamTik() {
    if (shownBefore(prefsDialogPayamTikKey)) return;
    markShown(prefsDialogPayamTikKey);
    LoadImageDialogPayamTik();
}

void GetFileTxt::ShowDialogSubScribe() {
    if (shownBefore(prefsDialogSubScribeKey)) return;
    markShown(prefsDialogSubScribeKey);
    LoadImageDialogSubScribe();
}
