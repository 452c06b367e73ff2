// Feeds arbitrary texts to the menu's remote-configuration reader, with every promotion surface in
// place, so each reading step runs as far as the text lets it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/promotions/GetFileTxt.h"

namespace {

GetFileTxt& reader() {
    static engine::Engine engine;
    static GetFileTxt* component = [] {
        engine::log::setMinimumLevel(engine::LogLevel::Error);
        auto& scene = engine.createEmptyScene("Fuzz");
        auto& menu = scene.createObject("Menu");
        auto* made = &menu.addComponent<GetFileTxt>();
        auto surface = [&](const char* name) { return GetFileTxt::ObjectRef(scene.createObject(name, &menu)); };
        made->DialogShowAds = surface("DialogShowAds");
        made->RavImage = surface("RavImage");
        made->DialogAddCoinShow = surface("DialogAddCoinShow");
        made->DialogPayamTikShow = surface("DialogPayamTikShow");
        made->DialogSubScribeShow = surface("DialogSubScribeShow");
        made->AddSubscribeCoinComplate = surface("AddSubscribeCoinComplate");
        made->BtnCloseSubscribe = surface("BtnCloseSubscribe");
        made->DialogAniAdShow = surface("DialogAniAdShow");
        for (int i = 0; i < 9; ++i) {
            made->BtnClickdialog[i] = surface("BtnClickdialog");
            made->BtnClickSubscribedialog[i] = surface("BtnClickSubscribedialog");
        }
        made->GifAds = &surface("Gif")->addComponent<engine::GifPlayer>();
        return made;
    }();
    return *component;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh in-memory store each time, so one input's one-shot keys do not hide the next one's paths.
    engine::installPreferences(nullptr);
    reader().readResponse(true, {}, std::string(reinterpret_cast<const char*>(data), size));
    // Picture loads the text started are dropped unanswered (the fuzzer runs without a network).
    reader().stopAllRoutines();
    return 0;
}
