#pragma once
// The menu's remote configuration: at start it fetches one text file over HTTPS and, on the main
// thread once it has arrived, reads the ad switch, the start-interstitial odds, the animated ad, the
// promotion slot, the coin gift, the message and the subscribe offer, opening the promotion surfaces
// as configured. The first failing read ends the run silently; what was done before it stays.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/services/GifPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RemoteConfigText;

class GetFileTxt : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // Settings: where the file lives and which certificates to trust.
    std::string url;  // scheme and host, e.g. "https://config.example.com"; empty: no host configured
    std::string path = "/GameAdsNew/Morvale2Ads2.txt";
    std::string caBundle;  // empty: the system's certificate store
    float connectTimeoutSeconds = 8;
    float timeoutSeconds = 15;

    int IdUser = 0;
    engine::Ref<engine::Text> IdCarbar;
    engine::Ref<engine::Text> IdCarbarInStartPage;
    engine::Ref<engine::Text> AllCoin;

    // Read from the file.
    int AdiveryAniAdRandomNumber = 3;
    std::string AniAdVazihat;
    int TedadAniAd = 0;
    int RandTedadAniAd = 0;
    std::string AniAdPic;
    std::string LinkAniAd;
    int NumberRandomAniAdShow = 2;
    std::string isAds;
    int TedadAds = 0;
    int RandAds = 0;
    std::string actionklick;
    std::string PicGif;
    std::string link;
    std::string matndialogPic;
    std::string linkdialog;
    std::string NoeBtnClickdialog;
    std::string prefskeyDialog;
    std::string AddCoinTikVazihat;
    std::string dialogAddCoinPic;
    std::vector<int> IdUserForAddCoin;
    int TedadAddCoin = 0;
    std::string prefsDialogAddCoinKey;
    std::string DialogPayamTikVazihat;
    std::string DialogPayamTikPic;
    std::string prefsDialogPayamTikKey;
    std::string DialogSubScribeVazihat;
    std::string DialogSubScribePic;
    std::string prefsDialogSubScribeKey;
    int TedadSubScribeAddCoin = 0;
    int ZamanjayzeCoin = 0;
    std::string NoeBtnClickSubscribedialog;
    std::string linkdialogSubScribeBtnClick;

    // The promotion surfaces of the menu.
    ObjectRef DialogShowAds;
    engine::Ref<engine::Image> picAdsDialog;
    std::array<ObjectRef, 9> BtnClickdialog;
    engine::Ref<engine::GifPlayer> GifAds;
    ObjectRef RavImage;
    engine::Ref<engine::Image> picAddCoinDialog;
    ObjectRef DialogAddCoinShow;
    engine::Ref<engine::Image> ImageDialogPayamTik;
    ObjectRef DialogPayamTikShow;
    engine::Ref<engine::Image> ImageDialogSubScribe;
    ObjectRef DialogSubScribeShow;
    engine::Ref<engine::Text> SubscribeCoin;
    ObjectRef AddSubscribeCoinComplate;
    ObjectRef BtnCloseSubscribe;
    std::array<ObjectRef, 9> BtnClickSubscribedialog;
    engine::Ref<engine::Image> ImageAniAd;
    ObjectRef DialogAniAdShow;

    void onStart() override;

    // Bound to the menu's buttons.
    void GoToSiteLink();
    void ClickBtnDialogAds();
    void ClickBtnAniAdLink();
    void GoToSubScribeLink();
    // Scheduled calls.
    void SubScribeAddCoin();
    void SubScribeAddCoinDialogComplateClose();
    // Opened by the reading run (and public).
    void ShowMatnDialogAds();
    void ShowDialogAddCoin();
    void ShowDialogPayamTik();
    void ShowDialogSubScribe();

    // The reading steps after the request, for a response that arrived (or not).
    void readResponse(bool succeeded, const std::string& error, const std::string& body);
    bool isRunning() const { return running_; }

    // A copy of a downloaded picture in a texture of its own.
    static std::shared_ptr<engine::UiPicture> EnhanceTextureQuality(const engine::UiPicture& source);

private:
    engine::Routine run();
    void prepareBeforeRequest();
    void readEntries(const RemoteConfigText& config);
    void readAnimatedAd(const RemoteConfigText& config);
    void readPromotionSlot(const RemoteConfigText& config);
    void showPromotion();
    void readCoinGift(const RemoteConfigText& config);
    void readMessage(const RemoteConfigText& config);
    void readSubscribeOffer(const RemoteConfigText& config);
    int drawSlot(int count);

    engine::Routine loadPicture(ObjectRef panel, engine::Ref<engine::Image> image, std::string address, bool openPanel);
    void LoadImageDialogAds();
    void LoadImageDialogAddCoin();
    void LoadImageDialogPayamTik();
    void LoadImageDialogSubScribe();
    void LoadImageAniAd();


    bool running_ = false;
};
