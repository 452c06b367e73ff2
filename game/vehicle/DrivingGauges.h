#pragma once
// Feeds the driving display's drawn gauges from what the car writes into its widgets: the dial from
// the speed text (so needle and digits always agree) and the rev bar from the rev slider. The dial's
// numbered scale, in the unit the car shows, reaches a round figure above the player's top speed in
// at most nine steps of 20, 40, 50, 100 or 200; it follows the player's car while it is there
// (upgrades raise it as the car starts) and keeps the dial's own scale until then.
#include "engine/core/Component.h"
#include "engine/ui/DialGauge.h"
#include "engine/ui/LevelBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Vel_CarController;

class DrivingGauges : public engine::Component {
public:
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::DialGauge> speedDial;
    engine::Ref<engine::Slider> revSlider;
    engine::Ref<engine::LevelBar> revBar;
    // Where the player can also leave the car or take another: the gauges show only while shownWith
    // is active and hiddenWith is not (a taken-over city car writes no speed, revs or gear).
    engine::Ref<engine::SceneObject> gauges;
    engine::Ref<engine::SceneObject> shownWith;
    engine::Ref<engine::SceneObject> hiddenWith;

    void onUpdate() override;

private:
    void followScale();
    void followShownWith();

    engine::Ref<Vel_CarController> car_;
};
