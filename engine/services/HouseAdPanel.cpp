/*
 * Counts unscaled time up to watchSeconds and shows it as a bar and a countdown. onUpdate stops
 * counting once the end is reached; Close and onDestroy both lead to report, which passes the
 * outcome to onClosed. With watchSeconds 0 the panel counts as watched from the start.
 */
#include "engine/services/HouseAdPanel.h"

#include <cmath>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

LANEWAY_COMPONENT(HouseAdPanel) {
    t.field("watchSeconds", &HouseAdPanel::watchSeconds);
    t.field("countdownText", &HouseAdPanel::countdownText);
    t.field("progressBar", &HouseAdPanel::progressBar);
    t.operation("Close", &HouseAdPanel::Close);
}

void HouseAdPanel::onStart() { showProgress(); }

void HouseAdPanel::onUpdate() {
    if (watchedToEnd()) return;
    // Unscaled: the video plays on even if something paused the game underneath.
    watched_ += time().unscaledDeltaTime();
    showProgress();
}

void HouseAdPanel::showProgress() {
    if (watchSeconds <= 0) return;
    if (progressBar) progressBar->setFillAmount(watched_ / watchSeconds);
    if (!countdownText) return;
    // The small subtraction keeps float residue from adding a second: 10.00005 s left shows 10,
    // not 11.
    const int left = static_cast<int>(std::ceil(watchSeconds - watched_ - 1e-4f));
    countdownText->text = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned: close to collect";
}

void HouseAdPanel::Close() {
    report();
    scene().destroy(object());
}

void HouseAdPanel::onDestroy() { report(); }

void HouseAdPanel::report() {
    // Close destroys the object, so onDestroy comes here again; the flag lets only the first call
    // through.
    if (reported_) return;
    reported_ = true;
    if (onClosed) onClosed(watchedToEnd());
}

}  // namespace engine
