/*
 * Decides at each menu start whether to offer the review dialog, and pays the reward after the
 * first press of its button. The start counter and the pressed flag live in the preference store,
 * so both outlast the scene. Dialog, payment and closing notice follow one another through
 * scheduled calls.
 */
#include "game/promotions/ForRequestNazar.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/UrlHandler.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/promotions/PromotionCoins.h"

LANEWAY_COMPONENT(ForRequestNazar) {
    t.field("DialogRequestNazar", &ForRequestNazar::DialogRequestNazar);
    t.field("EmtyazKol", &ForRequestNazar::EmtyazKol);
    t.field("DialogSouccesSabtNazar", &ForRequestNazar::DialogSouccesSabtNazar);
    t.field("applicationId", &ForRequestNazar::applicationId);
    t.operation("NazarDadanRequest", &ForRequestNazar::NazarDadanRequest);
    t.operation("DialogRequestNazarShow", &ForRequestNazar::DialogRequestNazarShow);
    t.operation("DialogRequestNazarClose", &ForRequestNazar::DialogRequestNazarClose);
    t.operation("BadSabtNazarVaDialogSeke", &ForRequestNazar::BadSabtNazarVaDialogSeke);
    t.operation("CloseDialogBadSabtNazarVaDialogSeke", &ForRequestNazar::CloseDialogBadSabtNazarVaDialogSeke);
}

namespace {
constexpr int kReviewReward = 2000;
constexpr int kCountResetAt = 50, kAskAfter = 20, kOddsOneIn = 4;
constexpr float kAskDelay = 5, kRewardDelay = 5, kNoticeSeconds = 3;

void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

void ForRequestNazar::onStart() {
    auto& store = engine::preferences();
    if (!store.hasKey("SabtNazar")) store.setInt("SabtNazar", 0);
    // The very first start only creates the counter at 0; the second start makes it 1.
    if (!store.hasKey("RunNazarDadan")) {
        store.setInt("RunNazarDadan", 0);
        return;
    }
    // A stored 50 wraps to 1, and that start does not ask.
    if (store.getInt("RunNazarDadan") >= kCountResetAt) {
        store.setInt("RunNazarDadan", 1);
        return;
    }
    const int count = store.getInt("RunNazarDadan") + 1;
    store.setInt("RunNazarDadan", count);
    // The counter is one behind the number of starts, so the 22nd start, with a count of 21, is
    // the first that may ask. From 21 to 50 each start draws 1 to 4 and asks on a 1, until the
    // button has been pressed.
    if (count > kAskAfter && store.getInt("SabtNazar") == 0 && engine().random().range(1, kOddsOneIn + 1) == 1)
        schedule("DialogRequestNazarShow", kAskDelay);
}

void ForRequestNazar::NazarDadanRequest() {
    auto& store = engine::preferences();
    if (store.getInt("SabtNazar") == 0) {
        schedule("BadSabtNazarVaDialogSeke", kRewardDelay);
        // Stored at the press and not at the payment, so further presses during the 5 s wait
        // schedule no second reward.
        store.setInt("SabtNazar", 1);
    }
    // The reward never depends on the page opening.
    engine::openUrl(engine::storeCommentUrl(applicationId));
}

void ForRequestNazar::DialogRequestNazarShow() { setActive(DialogRequestNazar, true); }
void ForRequestNazar::DialogRequestNazarClose() { setActive(DialogRequestNazar, false); }

// Pays on each call without looking at "SabtNazar"; the guard against paying twice is in
// NazarDadanRequest.
void ForRequestNazar::BadSabtNazarVaDialogSeke() {
    promotions::showCount(EmtyazKol, promotions::addCoins(kReviewReward));
    setActive(DialogSouccesSabtNazar, true);
    schedule("CloseDialogBadSabtNazarVaDialogSeke", kNoticeSeconds);
}

void ForRequestNazar::CloseDialogBadSabtNazarVaDialogSeke() { setActive(DialogSouccesSabtNazar, false); }
