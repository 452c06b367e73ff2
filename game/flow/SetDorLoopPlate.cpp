/*
 * Lets the player step through lap count and difficulty, keeping the choice in the preference
 * store under "TedadDor" and "SateGame". onStart loads both numbers into the fields and shows
 * them. A button then computes the neighbouring value from the field, and storeLaps or
 * storeDifficulty updates field, store and caption together, so the three stay in step.
 */
#include "game/flow/SetDorLoopPlate.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/common/MenuObjects.h"

LANEWAY_COMPONENT(SetDorLoopPlate) {
    t.field("DorNumber", &SetDorLoopPlate::DorNumber);
    t.field("SateNumber", &SetDorLoopPlate::SateNumber);
    t.field("DorText", &SetDorLoopPlate::DorText);
    t.field("SateText", &SetDorLoopPlate::SateText);
    t.field("EasyText", &SetDorLoopPlate::EasyText);
    t.field("NormalText", &SetDorLoopPlate::NormalText);
    t.field("HardText", &SetDorLoopPlate::HardText);
    t.operation("NextDor", &SetDorLoopPlate::NextDor);
    t.operation("PreDor", &SetDorLoopPlate::PreDor);
    t.operation("NextSate", &SetDorLoopPlate::NextSate);
    t.operation("PreSate", &SetDorLoopPlate::PreSate);
}

namespace {
constexpr int kFirst = 1;
constexpr int kLast = 3;
// Steps up and wraps: 1, 2, 3, then 1 again. A stored 0 moves to 1, and anything above 3 also goes
// to 1.
int forwards(int value) { return value < kLast ? value + 1 : kFirst; }
// Steps down and wraps: 3, 2, 1, then 3 again. A value of 0 or less goes to 3.
int backwards(int value) { return value > kFirst ? value - 1 : kLast; }
engine::PreferenceStore& store() { return engine::preferences(); }
}  // namespace

void SetDorLoopPlate::onStart() {
    // The stored numbers replace the field values without a range check; the first press of a
    // button works from whatever was loaded.
    DorNumber = store().getInt("TedadDor");
    SateNumber = store().getInt("SateGame");
    menu::setText(DorText, std::to_string(DorNumber));
    showDifficulty(SateNumber);
}

void SetDorLoopPlate::NextDor() { storeLaps(forwards(DorNumber)); }
void SetDorLoopPlate::PreDor() { storeLaps(backwards(DorNumber)); }
void SetDorLoopPlate::NextSate() { storeDifficulty(forwards(SateNumber)); }
void SetDorLoopPlate::PreSate() { storeDifficulty(backwards(SateNumber)); }

void SetDorLoopPlate::storeLaps(int laps) {
    DorNumber = laps;
    store().setInt("TedadDor", laps);
    // The caption is read back from the store, so it shows what was actually kept.
    menu::setText(DorText, std::to_string(store().getInt("TedadDor")));
}

void SetDorLoopPlate::storeDifficulty(int difficulty) {
    SateNumber = difficulty;
    store().setInt("SateGame", difficulty);
    showDifficulty(difficulty);
}

// Values outside 1..3 leave the caption as it is.
void SetDorLoopPlate::showDifficulty(int difficulty) {
    // The order must follow the difficulty numbers: 2 gives index 1, the normal caption. The
    // wording is copied from these text objects, so it is changed there and not in code.
    const std::array<const engine::Ref<engine::Text>*, 3> captions{&EasyText, &NormalText, &HardText};
    if (difficulty >= kFirst && difficulty <= kLast)
        menu::setText(SateText, menu::textOf(*captions[static_cast<std::size_t>(difficulty - kFirst)]));
}
