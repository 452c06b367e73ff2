#pragma once
// Clears the race's stage for the replay and puts it back as it was: the race stands still (time
// scale 0, so nothing moves, scores or pays while the replay plays), the racing cars, the race's
// cameras, its key controls and every other panel are put away, the cars' sounds paused (the
// music plays on), and only the replay's controls show. Leaving restores exactly what was on;
// the race's key controls come back only with restoreKeys, after the frame's updates, so the key
// that left the replay (Escape, as the back button) does not also pause the race in that frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class AudioSource;
}

class ReplayStage {
public:
    void enter(engine::Scene& scene, engine::SceneObject& controls, const std::vector<engine::SceneObject*>& cars);
    void leave(engine::Scene& scene);
    void restoreKeys();
    bool entered() const { return entered_; }

private:
    void hide(engine::SceneObject& object);
    void disable(engine::Component& component);
    void hidePanelsBeside(engine::Scene& scene, engine::SceneObject& controls);
    void putCarsAway(const std::vector<engine::SceneObject*>& cars);

    std::vector<engine::Ref<engine::SceneObject>> hidden_;
    std::vector<engine::Ref<engine::Component>> disabled_;
    std::vector<engine::Ref<engine::Component>> keys_;
    std::vector<engine::Ref<engine::AudioSource>> paused_;
    float timeScale_ = 1;
    bool entered_ = false;
};
