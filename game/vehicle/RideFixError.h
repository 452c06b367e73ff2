#pragma once
// On a button: it becomes usable only 0.2 seconds after it is shown, so a touch still held from the
// screen before does not press it at once.
#include "engine/core/Component.h"

class RideFixError : public engine::Component {
public:
    static constexpr float kDelay = 0.2f;

    void EnabBtnRide();

    void onEnable() override;
    void onDisable() override;

private:
    void setUsable(bool usable);
};
