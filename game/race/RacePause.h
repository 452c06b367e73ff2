#pragma once
// Pausing a race: the pause button, Escape and the gamepad's Start stop the race clock and show the
// pause panel (Resume, Restart, Home); Resume, or the same key again, carries on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class RacePause : public engine::Component {
public:
    engine::Ref<engine::SceneObject> pausePanel;
    bool paused = false;

    void Pause();
    void Resume();
    void TogglePause();
    void onDestroy() override;
};
