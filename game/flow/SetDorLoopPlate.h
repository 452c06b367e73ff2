#pragma once
// The race-options plate: laps 1 to 3 and difficulty easy, normal or hard, each cycling both ways
// and stored at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class SetDorLoopPlate : public engine::Component {
public:
    int DorNumber = 1;
    int SateNumber = 2;
    engine::Ref<engine::Text> DorText;
    engine::Ref<engine::Text> SateText;
    engine::Ref<engine::Text> EasyText;
    engine::Ref<engine::Text> NormalText;
    engine::Ref<engine::Text> HardText;

    void onStart() override;
    void NextDor();
    void PreDor();
    void NextSate();
    void PreSate();

private:
    void storeLaps(int laps);
    void storeDifficulty(int difficulty);
    void showDifficulty(int difficulty);
};
