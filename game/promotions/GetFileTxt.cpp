/*
 * Fetches the remote configuration text in a routine and hands the result to the reading steps.
 * Before the request it makes sure that the ad switch and the player's id exist and puts the id on
 * the labels. After it, readResponse first settles the ad switch, which decides whether the rest
 * of the text is read at all. Preferences carry the outcome to the other menu components, while
 * the fields keep the values of the current run.
 */
#include "game/promotions/GetFileTxt.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/promotions/RemoteConfigText.h"

// Settings, values filled in during a run and scene references are all bound here by name;
// renaming a member leaves the data alone, but renaming the quoted text does not.
LANEWAY_COMPONENT(GetFileTxt) {
    t.field("url", &GetFileTxt::url);
    t.field("path", &GetFileTxt::path);
    t.field("caBundle", &GetFileTxt::caBundle);
    t.field("connectTimeoutSeconds", &GetFileTxt::connectTimeoutSeconds);
    t.field("timeoutSeconds", &GetFileTxt::timeoutSeconds);
    t.field("IdUser", &GetFileTxt::IdUser);
    t.field("IdCarbar", &GetFileTxt::IdCarbar);
    t.field("IdCarbarInStartPage", &GetFileTxt::IdCarbarInStartPage);
    t.field("AllCoin", &GetFileTxt::AllCoin);
    t.field("AdiveryAniAdRandomNumber", &GetFileTxt::AdiveryAniAdRandomNumber);
    t.field("AniAdVazihat", &GetFileTxt::AniAdVazihat);
    t.field("TedadAniAd", &GetFileTxt::TedadAniAd);
    t.field("RandTedadAniAd", &GetFileTxt::RandTedadAniAd);
    t.field("AniAdPic", &GetFileTxt::AniAdPic);
    t.field("LinkAniAd", &GetFileTxt::LinkAniAd);
    t.field("NumberRandomAniAdShow", &GetFileTxt::NumberRandomAniAdShow);
    t.field("isAds", &GetFileTxt::isAds);
    t.field("TedadAds", &GetFileTxt::TedadAds);
    t.field("RandAds", &GetFileTxt::RandAds);
    t.field("actionklick", &GetFileTxt::actionklick);
    t.field("PicGif", &GetFileTxt::PicGif);
    t.field("link", &GetFileTxt::link);
    t.field("matndialogPic", &GetFileTxt::matndialogPic);
    t.field("linkdialog", &GetFileTxt::linkdialog);
    t.field("NoeBtnClickdialog", &GetFileTxt::NoeBtnClickdialog);
    t.field("prefskeyDialog", &GetFileTxt::prefskeyDialog);
    t.field("AddCoinTikVazihat", &GetFileTxt::AddCoinTikVazihat);
    t.field("dialogAddCoinPic", &GetFileTxt::dialogAddCoinPic);
    t.field("IdUserForAddCoin", &GetFileTxt::IdUserForAddCoin);
    t.field("TedadAddCoin", &GetFileTxt::TedadAddCoin);
    t.field("prefsDialogAddCoinKey", &GetFileTxt::prefsDialogAddCoinKey);
    t.field("DialogPayamTikVazihat", &GetFileTxt::DialogPayamTikVazihat);
    t.field("DialogPayamTikPic", &GetFileTxt::DialogPayamTikPic);
    t.field("prefsDialogPayamTikKey", &GetFileTxt::prefsDialogPayamTikKey);
    t.field("DialogSubScribeVazihat", &GetFileTxt::DialogSubScribeVazihat);
    t.field("DialogSubScribePic", &GetFileTxt::DialogSubScribePic);
    t.field("prefsDialogSubScribeKey", &GetFileTxt::prefsDialogSubScribeKey);
    t.field("TedadSubScribeAddCoin", &GetFileTxt::TedadSubScribeAddCoin);
    t.field("ZamanjayzeCoin", &GetFileTxt::ZamanjayzeCoin);
    t.field("NoeBtnClickSubscribedialog", &GetFileTxt::NoeBtnClickSubscribedialog);
    t.field("linkdialogSubScribeBtnClick", &GetFileTxt::linkdialogSubScribeBtnClick);
    t.field("DialogShowAds", &GetFileTxt::DialogShowAds);
    t.field("picAdsDialog", &GetFileTxt::picAdsDialog);
    t.field("BtnClickdialog", &GetFileTxt::BtnClickdialog);
    t.field("GifAds", &GetFileTxt::GifAds);
    t.field("RavImage", &GetFileTxt::RavImage);
    t.field("picAddCoinDialog", &GetFileTxt::picAddCoinDialog);
    t.field("DialogAddCoinShow", &GetFileTxt::DialogAddCoinShow);
    t.field("ImageDialogPayamTik", &GetFileTxt::ImageDialogPayamTik);
    t.field("DialogPayamTikShow", &GetFileTxt::DialogPayamTikShow);
    t.field("ImageDialogSubScribe", &GetFileTxt::ImageDialogSubScribe);
    t.field("DialogSubScribeShow", &GetFileTxt::DialogSubScribeShow);
    t.field("SubscribeCoin", &GetFileTxt::SubscribeCoin);
    t.field("AddSubscribeCoinComplate", &GetFileTxt::AddSubscribeCoinComplate);
    t.field("BtnCloseSubscribe", &GetFileTxt::BtnCloseSubscribe);
    t.field("BtnClickSubscribedialog", &GetFileTxt::BtnClickSubscribedialog);
    t.field("ImageAniAd", &GetFileTxt::ImageAniAd);
    t.field("DialogAniAdShow", &GetFileTxt::DialogAniAdShow);
    t.operation("GoToSiteLink", &GetFileTxt::GoToSiteLink);
    t.operation("ClickBtnDialogAds", &GetFileTxt::ClickBtnDialogAds);
    t.operation("ClickBtnAniAdLink", &GetFileTxt::ClickBtnAniAdLink);
    t.operation("GoToSubScribeLink", &GetFileTxt::GoToSubScribeLink);
    t.operation("SubScribeAddCoin", &GetFileTxt::SubScribeAddCoin);
    t.operation("SubScribeAddCoinDialogComplateClose", &GetFileTxt::SubScribeAddCoinDialogComplateClose);
    t.operation("ShowMatnDialogAds", &GetFileTxt::ShowMatnDialogAds);
    t.operation("ShowDialogAddCoin", &GetFileTxt::ShowDialogAddCoin);
    t.operation("ShowDialogPayamTik", &GetFileTxt::ShowDialogPayamTik);
    t.operation("ShowDialogSubScribe", &GetFileTxt::ShowDialogSubScribe);
}

namespace {
// Ids run from 111111111 to 999999998, so they have nine digits and fit a 32-bit int.
constexpr int kFirstUserId = 111111111;
constexpr int kLastUserIdExcluded = 999999999;
}  // namespace

// Started as a routine so that the menu keeps running while the request is under way.
void GetFileTxt::onStart() { startRoutine(run()); }

void GetFileTxt::prepareBeforeRequest() {
    auto& store = engine::preferences();
    // The same default that AdiveryStart writes; neither overwrites an existing value, so it does
    // not matter which comes first.
    if (!store.hasKey("AdiveryAds")) store.setInt("AdiveryAds", 0);
    if (!store.hasKey("IdUserC")) {
        // IdUser is set only on the run that draws the id. Later runs find it in the store, which
        // is why the labels below read it from there.
        IdUser = engine().random().range(kFirstUserId, kLastUserIdExcluded);
        store.setInt("IdUserC", IdUser);
    }
    const std::string shown = std::to_string(store.getInt("IdUserC"));
    // Either label may be unset.
    for (const auto& label : {IdCarbar, IdCarbarInStartPage})
        if (label) label->text = shown;
}

engine::Routine GetFileTxt::run() {
    running_ = true;
    // Comes before the host test, so the id is created and shown even when no request is made.
    prepareBeforeRequest();
    // A build shipped without a host asks nobody and shows nothing; that is a setting, not a fault.
    if (url.empty()) {
        engine::log::info("no configuration host is set: no promotions this run");
        running_ = false;
        co_return;
    }
    engine::WebSettings settings;
    settings.caBundle = caBundle;
    // Seconds become whole milliseconds: 8 gives 8000 and 0.5 gives 500, with a smaller fraction
    // cut off.
    settings.connectTimeoutMs = static_cast<long>(connectTimeoutSeconds * 1000);
    settings.totalTimeoutMs = static_cast<long>(timeoutSeconds * 1000);
    // Bounds how much text a response may bring in.
    settings.maxBytes = engine::kTextResponseLimit;
    // The two parts are joined with nothing between them, so path has to bring its leading slash
    // and url must end without one.
    const auto request = engine::WebRequest::get(url + path, settings);
    // The routine is suspended here, and its local request pointer keeps the request available
    // until the result is read.
    co_await engine::untilDone(*request);
    // Cleared before the reading, so isRunning covers the preparation and the request but not the
    // steps that follow.
    running_ = false;
    readResponse(request->succeeded(), request->error(), request->text());
}

// Takes plain values and not the request, so a result can be passed in without a network.
void GetFileTxt::readResponse(bool succeeded, const std::string& error, const std::string& body) {
    auto& store = engine::preferences();
    // A failed request is read as an empty text, whatever body came with it.
    const RemoteConfigText config(succeeded ? body : std::string());
    // The file can turn ads back on, but only from a stored 1; another non-zero value stays. This
    // stands before the next test, so a run that turns them on also reads the rest of the file.
    if (succeeded && store.getInt("AdiveryAds") == 1 && config.contains("EnableAdiveryAdsInGame")) store.setInt("AdiveryAds", 0);
    // With ads off the run ends here, before the error is logged, so a failed request then leaves
    // no message.
    if (store.getInt("AdiveryAds") != 0) return;
    if (!succeeded) {
        engine::log::error(error);
        return;
    }
    try {
        // Only RemoteConfigError is absorbed; an exception of another type leaves this method.
        readEntries(config);
    } catch (const RemoteConfigError&) {
        // The run ends silently at the first failing read; what it did so far stays.
    }
}
