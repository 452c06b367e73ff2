#pragma once
// A menu with every promotion surface of the remote configuration, built in code, and helpers to
// write configuration texts.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/net/UrlHandler.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/promotions/GetFileTxt.h"

namespace testing_support {

// Sixty frames make one simulated second, whatever time the test itself takes.
constexpr float kFrame = 1.0f / 60;

// Records the addresses the game asks to open instead of starting a browser.
struct OpenedUrls {
    OpenedUrls() {
        // The launcher refers to this object, so it must stay in place until its destructor has
        // put the previous launcher back.
        previous = engine::setUrlLauncher([this](const std::string& address) {
            opened.push_back(address);
            // Reports success, so the game carries on as if a browser had opened.
            return true;
        });
    }
    ~OpenedUrls() { engine::setUrlLauncher(std::move(previous)); }
    std::vector<std::string> opened;
    engine::UrlLauncher previous;
};

// Owns the engine and with it the scene; reader points to the component of the latest build. The
// constructor replaces the preference store, so a test has to write its own values afterwards.
struct PromotionMenu {
    PromotionMenu() {
        engine::installPreferences(nullptr);
        build();
    }
    ~PromotionMenu() { engine::installPreferences(nullptr); }

    // A new menu scene on the same store: the next start of the game.
    void build() {
        // Only the scene is new. The store is left alone, so keys from an earlier start keep their
        // effect.
        auto& made = engine.createEmptyScene("StartGame");
        auto& root = made.createObject("Promotions");
        root.setActive(false);  // authored first, started when switched on
        reader = &root.addComponent<GetFileTxt>();
        // Each surface starts switched off, so one found on later was opened by the code under
        // test.
        auto surface = [&](const std::string& name) {
            auto& object = made.createObject(name, &root);
            object.setActive(false);
            return GetFileTxt::ObjectRef(object);
        };
        // Adds the image to the panel itself, so the panel must be assigned before this is called
        // for it.
        auto image = [&](const GetFileTxt::ObjectRef& panel) { return engine::Ref<engine::Image>(panel->addComponent<engine::Image>()); };
        reader->DialogShowAds = surface("DialogShowAds");
        reader->picAdsDialog = image(reader->DialogShowAds);
        reader->RavImage = surface("RavImage");
        auto& gifImage = reader->RavImage->addComponent<engine::Image>();
        reader->GifAds = &reader->RavImage->addComponent<engine::GifPlayer>();
        // The player needs to be told which image shows its frames, even though both sit on the
        // same object.
        reader->GifAds->image = &gifImage;
        reader->DialogAddCoinShow = surface("DialogAddCoinShow");
        reader->picAddCoinDialog = image(reader->DialogAddCoinShow);
        reader->DialogPayamTikShow = surface("DialogPayamTikShow");
        reader->ImageDialogPayamTik = image(reader->DialogPayamTikShow);
        reader->DialogSubScribeShow = surface("DialogSubScribeShow");
        reader->ImageDialogSubScribe = image(reader->DialogSubScribeShow);
        reader->AddSubscribeCoinComplate = surface("AddSubscribeCoinComplate");
        reader->BtnCloseSubscribe = surface("BtnCloseSubscribe");
        // The close button is the exception that starts on, because a configuration can only be
        // seen to hide it if it was visible.
        reader->BtnCloseSubscribe->setActive(true);
        reader->DialogAniAdShow = surface("DialogAniAdShow");
        reader->ImageAniAd = image(reader->DialogAniAdShow);
        for (int i = 0; i < 9; ++i) {
            // Names count from 1 and indexes from 0: button variant 3 is BtnClickdialog[2].
            reader->BtnClickdialog[i] = surface("BtnClickdialog" + std::to_string(i + 1));
            reader->BtnClickSubscribedialog[i] = surface("BtnClickSubscribedialog" + std::to_string(i + 1));
        }
        auto& coins = made.createObject("AllCoin", &root);
        reader->AllCoin = &coins.addComponent<engine::Text>();
        reader->SubscribeCoin = &made.createObject("SubscribeCoin", &root).addComponent<engine::Text>();
        reader->IdCarbar = &made.createObject("IdCarbar", &root).addComponent<engine::Text>();
        // Differs from the 10 in fullConfiguration, so a test can tell a delay that was read from
        // one that was not.
        reader->ZamanjayzeCoin = 20;
    }
    // Reads a response as the component does once its request has completed.
    void read(const std::string& text) { reader->readResponse(true, {}, text); }
    void start() {
        // The component begins its own run here, so address, trust and timeout have to be set
        // before this call.
        reader->object().setActive(true);
        engine.runFrame(kFrame);
    }
    void run(float seconds) {
        // Rounds to the nearest frame, since the division may land just below a whole number and
        // the cut would then lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.runFrame(kFrame);
    }
    // An unassigned reference counts as off.
    static bool on(const GetFileTxt::ObjectRef& object) { return object && object->activeSelf(); }

    engine::Engine engine;
    GetFileTxt* reader = nullptr;
};

// The key brings its trailing equals sign and the marker its leading one: "tedadads=", "1" and
// "=tainjatedadads" give "tedadads=1=tainjatedadads".
inline std::string entry(const std::string& key, const std::string& value, const std::string& marker) {
    return key + value + marker + "\n";
}

// A configuration that switches everything on, as the operator would write it; pictures at base.
inline std::string fullConfiguration(const std::string& base, const std::string& keySuffix = "1") {
    // Order and spelling both matter. "aniads=" must precede "tedadaniads=", which contains it,
    // and the end marker of RandomShowDialogAniAds is searched from "tedadaniads=" onwards. Some
    // markers do not mirror their key, such as "linkdialoing1=" with "=tainjalinkdialog1", and
    // must stay as written. keySuffix changes only the names of the one-shot keys, so a new suffix
    // makes the dialogs count as unseen.
    return entry("AdiveryAniStartAdRandom=", "3", "=TaInjaAdiveryAniStartAdRandom") +
           entry("aniads=", "fahalast", "=tainjaaniads") + entry("tedadaniads=", "1", "=tainjatedadaniads") +
           entry("picaniads1=", base + "/ani.png", "=tainjapicaniads1") + entry("linkaniads1=", "https://example.com/ani", "=tainjalinkaniads1") +
           entry("RandomShowDialogAniAds=", "2", "=tainjaRandomShowDialogAniAds") +
           entry("adsfahal=", "adsJustPaeen", "=tainjaadsfahal") + entry("tedadads=", "1", "=tainjatedadads") +
           entry("actionads1=", "Dialog", "=tainjaactionads1") + entry("picads1=", base + "/promo.gif", "=tainjapicads1") +
           entry("linkads1=", "https://example.com/promo", "=tainjalinkads1") +
           entry("matndialog1=", base + "/dialog.png", "=tainjamatndialog1") +
           entry("linkdialoing1=", "https://example.com/dialog", "=tainjalinkdialog1") +
           entry("noebtnclickdialog1=", "nasb", "=tainjnoebtnclickdialog1") +
           entry("playerprefskeybigdialogads1=", "Big" + keySuffix, "=tainjaplayerprefskeybigdialogads1") +
           entry("DialogAddCoinTikVazihat=", "DialogCoinAdd", "=TainjaDialogAddCoinTikVazihat") +
           entry("DialogAddCoinTikpic=", base + "/gift.png", "=TainjaDialogAddCoinTikpic") +
           entry("IdUserAddCoin=", "123456789987654321", "=TainjaIdUserAddCoin") +
           entry("DialogAddCoinTikTedad=", "500", "=TainjaDialogAddCoinTikTedad") +
           entry("KeyAddCoinPrefs=", "Gift" + keySuffix, "=TainjaKeyAddCoinPrefs") +
           entry("DialogPayamTikVazihat=", "DialogPayamTik", "=TainjaDialogPayamTikVazihat") +
           entry("DialogPayamTikPic=", base + "/message.png", "=TainjaDialogPayamTikPic") +
           entry("DialogPayamTikKey=", "Message" + keySuffix, "=TainjaDialogPayamTikKey") +
           entry("DialogNewSubScribeVazihat=", "DialogNewSubScribe", "=TainjaDialogNewSubScribeVazihat") +
           entry("DialogNewSubScribePic=", base + "/subscribe.png", "=TainjaDialogNewSubScribePic") +
           entry("DialogNewSubScribeKey=", "Subscribe" + keySuffix, "=TainjaDialogNewSubScribeKey") +
           entry("DialogNewSubScribeAddCoinTikTedad=", "300", "=TainjaDialogNewSubScribeAddCoinTikTedad") +
           entry("ZamanjayzeCoin=", "10", "=TainjaZamanjayzeCoin") +
           entry("noebtnclicksubscribedialog=", "follow", "=tainjanoebtnclicksubscribedialog") +
           entry("DialogNewSubScribeLinkBtn=", "https://example.com/subscribe", "=TainjaDialogNewSubScribeLinkBtn");
}

// Replaces the first occurrence of from by to.
inline std::string edited(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // A text without the searched part comes back unchanged, so from must match the written entry
    // exactly.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace testing_support
