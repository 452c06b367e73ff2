#pragma once
// A coin zone of free drive: driving into it pays a coin, at most once every 4 s.
#include "engine/core/Component.h"

class FreeDriveScoring;

class AddCoinChallenge : public engine::Component {
public:
    FreeDriveScoring* Vel_OpenWorldManagerScr = nullptr;
    bool IsBarkhord = false;

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void ShowAfterBarkhord();
};
