#include "game/race/GhostCar.h"

#include <cmath>
#include <cstdio>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/race/GhostLapRecorder.h"
#include "game/race/GhostLaps.h"

LANEWAY_COMPONENT(GhostCar) {
    t.field("gapText", &GhostCar::gapText);
}

namespace {
const engine::Color kAheadColor{0.45f, 1.0f, 0.5f, 1};
const engine::Color kBehindColor{1.0f, 0.45f, 0.4f, 1};
}  // namespace

std::string GhostCar::gapLabel(float seconds) {
    char text[32];
    // Rounded first, so a gap that shows as 0.00 never carries a minus sign.
    const float shown = std::round(seconds * 100.0f) / 100.0f;
    std::snprintf(text, sizeof text, "%c%.2f", shown < 0 ? '-' : '+', std::fabs(shown));
    return text;
}

void GhostCar::onStart() {
    if (engine::preferences().getInt(kGhostCarPreference, 1) == 0) setEnabled(false);
}

void GhostCar::build() {
    built_ = true;
    const GhostLap* best = bestGhostLap(scene().name(), recorder->currentLap().car);
    if (!best) return;
    const auto carTemplate = engine::resources().find<engine::ObjectTemplate>(best->car);
    if (!carTemplate) {
        engine::log::warning("the ghost lap of " + best->track + " was driven in \"" + best->car +
                             "\", which is not a car here; no ghost");
        return;
    }
    // A copy: a faster lap in this race becomes the ghost of the next one, not of this one.
    lap_ = *best;
    body_ = buildGhostBody(scene(), *carTemplate);
    poseGhostBody(body_, lap_->at(0));
    if (auto hudTemplate = engine::resources().find<engine::ObjectTemplate>(kGapTemplate)) {
        engine::SceneObject& label = hudTemplate->instantiate(scene(), scene().find(kHudObject));
        label.setName(kGapTemplate);
        gap_ = label.getComponentInChildren<engine::Text>();
        gapPanel_ = &label;
        label.setActive(false);
    }
}

void GhostCar::onLateUpdate() {
    if (!recorder || !recorder->recording()) return;
    if (!built_) build();
    if (!lap_) return;
    if (recorder->lapsCompleted() != lapsSeen_) {
        showGaps(recorder->previousLap().splits);  // the lap's last waypoint is its end
        lapsSeen_ = recorder->lapsCompleted();
        splitsShown_ = 0;
    }
    const float t = recorder->lapClock();
    // Done with its lap, or the player is done with the race: it leaves the track.
    body_.root->setActive(t <= lap_->lapTime && !recorder->finished());
    if (body_.root->activeSelf()) poseGhostBody(body_, lap_->at(t));
    showGaps(recorder->currentLap().splits);
}

void GhostCar::showGaps(const std::vector<float>& splits) {
    for (; splitsShown_ < splits.size() && splitsShown_ < lap_->splits.size(); ++splitsShown_) {
        const float gap = splits[splitsShown_] - lap_->splits[splitsShown_];
        gapText = gapLabel(gap);
        if (!gap_) continue;
        gap_->SetText(gapText);
        gap_->color = gap > 0 ? kBehindColor : kAheadColor;
        if (gapPanel_) gapPanel_->setActive(true);
    }
}
