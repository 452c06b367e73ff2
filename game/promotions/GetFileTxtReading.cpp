// The reading steps of the remote configuration, in the order the file's grammar needs them.
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/promotions/GetFileTxt.h"
#include "game/promotions/RemoteConfigText.h"

namespace {

// A surface the file switches on must exist: a missing one ends the run like a failing read.
void switchOn(const GetFileTxt::ObjectRef& object, const char* name, bool on = true) {
    if (!object) throw RemoteConfigError(std::string("the menu has no ") + name);
    object->setActive(on);
}

// Puts the slot number into both ends of the entry: slot 2 of "picads" is read from "picads2=" up
// to "=tainjapicads2".
std::string slotValue(const RemoteConfigText& config, const char* key, const char* endMarker, int slot) {
    return config.value(slotKey(key, slot), slotKey(endMarker, slot, ""));
}

}  // namespace

// Each step may throw RemoteConfigError, which skips all the steps after it but keeps the fields,
// preferences and dialogs that earlier steps have set. showPromotion has to follow
// readPromotionSlot, since it works on the fields filled there.
void GetFileTxt::readEntries(const RemoteConfigText& config) {
    auto& store = engine::preferences();
    // The flag only ever sets the preference; its absence does not clear an earlier 1.
    if (config.contains("DisableAdiveryAdsInGame")) store.setInt("AdiveryAds", 1);
    // Stored before the read below, which may throw, so the preference has a value even then.
    if (!store.hasKey("AdiveryAniAdRandomNumber")) store.setInt("AdiveryAniAdRandomNumber", 3);
    AdiveryAniAdRandomNumber = config.integer("AdiveryAniStartAdRandom=", "=TaInjaAdiveryAniStartAdRandom");
    store.setInt("AdiveryAniAdRandomNumber", AdiveryAniAdRandomNumber);
    readAnimatedAd(config);
    readPromotionSlot(config);
    showPromotion();
    readCoinGift(config);
    readMessage(config);
    readSubscribeOffer(config);
}

int GetFileTxt::drawSlot(int count) {
    // A file that offers no slot has nothing to draw from.
    if (count < 1) throw RemoteConfigError("a slot count below 1");
    // The added 1 moves the zero-based draw to the file's slot numbers, which start at 1.
    return engine().random().range(0, count) + 1;
}

void GetFileTxt::readAnimatedAd(const RemoteConfigText& config) {
    AniAdVazihat = config.value("aniads=", "=tainjaaniads");
    // With any other word the remaining entries are not read, so they may be absent without ending
    // the run.
    if (AniAdVazihat != "fahalast") return;
    TedadAniAd = config.integer("tedadaniads=", "=tainjatedadaniads");
    RandTedadAniAd = drawSlot(TedadAniAd);
    AniAdPic = slotValue(config, "picaniads", "=tainjapicaniads", RandTedadAniAd);
    LinkAniAd = slotValue(config, "linkaniads", "=tainjalinkaniads", RandTedadAniAd);
    // The end marker is searched for from the start of the tedadaniads value, not from this
    // entry's own value. A marker that stands only before that point is not found, and the read
    // throws.
    NumberRandomAniAdShow = parseConfigInt(
        config.valueEndingAfter("RandomShowDialogAniAds=", "=tainjaRandomShowDialogAniAds", "tedadaniads="));
    // The ad appears only when the draw gives 1; its fields stay filled either way.
    if (engine().random().range(1, NumberRandomAniAdShow) != 1) return;
    // Comes before the load, so a missing panel ends the run before any download starts.
    switchOn(DialogAniAdShow, "DialogAniAdShow");
    LoadImageAniAd();
}

void GetFileTxt::readPromotionSlot(const RemoteConfigText& config) {
    isAds = config.value("adsfahal=", "=tainjaadsfahal");
    TedadAds = config.integer("tedadads=", "=tainjatedadads");
    // One draw serves all the entries below, which keeps picture, link, button and key from the
    // same slot. They are read whatever isAds says, so a missing one ends the run even when
    // nothing would be shown.
    RandAds = drawSlot(TedadAds);
    actionklick = slotValue(config, "actionads", "=tainjaactionads", RandAds);
    PicGif = slotValue(config, "picads", "=tainjapicads", RandAds);
    link = slotValue(config, "linkads", "=tainjalinkads", RandAds);
    matndialogPic = slotValue(config, "matndialog", "=tainjamatndialog", RandAds);
    linkdialog = slotValue(config, "linkdialoing", "=tainjalinkdialog", RandAds);
    NoeBtnClickdialog = slotValue(config, "noebtnclickdialog", "=tainjnoebtnclickdialog", RandAds);
    prefskeyDialog = slotValue(config, "playerprefskeybigdialogads", "=tainjaplayerprefskeybigdialogads", RandAds);
    // buttonVariant counts from 1 and the buttons from 0: "moshaede" is 2 and switches on index 1,
    // while an unknown word falls to index 0.
    switchOn(BtnClickdialog[buttonVariant(NoeBtnClickdialog) - 1], "promotion dialog button");
}

// Any other value of isAds shows neither the GIF nor the dialog.
void GetFileTxt::showPromotion() {
    if (isAds == "adsJustPaeen") {
        switchOn(RavImage, "RavImage");
        if (!GifAds) throw RemoteConfigError("the menu has no promotion GIF player");
        GifAds->caBundle = caBundle;
        GifAds->Play(PicGif);
    } else if (isAds == "adsJustDialog") {
        switchOn(RavImage, "RavImage");
        // RavImage comes on at every run, but the dialog opens only while its key is unused.
        ShowMatnDialogAds();
    }
}

void GetFileTxt::readCoinGift(const RemoteConfigText& config) {
    AddCoinTikVazihat = config.value("DialogAddCoinTikVazihat=", "=TainjaDialogAddCoinTikVazihat");
    if (AddCoinTikVazihat != "DialogCoinAdd") return;
    dialogAddCoinPic = config.value("DialogAddCoinTikpic=", "=TainjaDialogAddCoinTikpic");
    // One piece that is not an integer throws here, before anything is paid or marked.
    IdUserForAddCoin = parseIdList(config.value("IdUserAddCoin=", "=TainjaIdUserAddCoin"));
    TedadAddCoin = config.integer("DialogAddCoinTikTedad=", "=TainjaDialogAddCoinTikTedad");
    // The key must be in place before ShowDialogAddCoin tests it. New key text in the file makes
    // the gift payable once more.
    prefsDialogAddCoinKey = config.value("KeyAddCoinPrefs=", "=TainjaKeyAddCoinPrefs");
    ShowDialogAddCoin();
}

void GetFileTxt::readMessage(const RemoteConfigText& config) {
    DialogPayamTikVazihat = config.value("DialogPayamTikVazihat=", "=TainjaDialogPayamTikVazihat");
    if (DialogPayamTikVazihat != "DialogPayamTik") return;
    DialogPayamTikPic = config.value("DialogPayamTikPic=", "=TainjaDialogPayamTikPic");
    // As with the coin gift, a new key in the file lets the message appear again.
    prefsDialogPayamTikKey = config.value("DialogPayamTikKey=", "=TainjaDialogPayamTikKey");
    ShowDialogPayamTik();
}

void GetFileTxt::readSubscribeOffer(const RemoteConfigText& config) {
    DialogSubScribeVazihat = config.value("DialogNewSubScribeVazihat=", "=TainjaDialogNewSubScribeVazihat");
    if (DialogSubScribeVazihat != "DialogNewSubScribe") return;
    DialogSubScribePic = config.value("DialogNewSubScribePic=", "=TainjaDialogNewSubScribePic");
    prefsDialogSubScribeKey = config.value("DialogNewSubScribeKey=", "=TainjaDialogNewSubScribeKey");
    TedadSubScribeAddCoin = config.integer("DialogNewSubScribeAddCoinTikTedad=", "=TainjaDialogNewSubScribeAddCoinTikTedad");
    // Covers a missing end marker as well as text that is not a number; neither stops the offer.
    try {
        ZamanjayzeCoin = config.integer("ZamanjayzeCoin=", "=TainjaZamanjayzeCoin");
    } catch (const RemoteConfigError&) {
        // Optional: the payment delay keeps the value it had.
    }
    NoeBtnClickSubscribedialog = config.value("noebtnclicksubscribedialog=", "=tainjanoebtnclicksubscribedialog");
    switchOn(BtnClickSubscribedialog[buttonVariant(NoeBtnClickSubscribedialog) - 1], "subscribe dialog button");
    // The flag hides the close button. Without the flag the button is left as it is, and its
    // absence from the menu does no harm.
    if (config.contains("BtnCloseSub")) switchOn(BtnCloseSubscribe, "BtnCloseSubscribe", false);
    // Read before the dialog opens, so that GoToSubScribeLink has its target by the time the
    // button can be pressed.
    linkdialogSubScribeBtnClick = config.value("DialogNewSubScribeLinkBtn=", "=TainjaDialogNewSubScribeLinkBtn");
    ShowDialogSubScribe();
}
