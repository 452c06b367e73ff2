#pragma once
// The held look-back button's two ends. The race flow and the free-drive driver switching each
// implement it; the button finds the scene's one at start and does nothing when there is none.
namespace engine {
class Scene;
}

class LookBackControl {
public:
    virtual ~LookBackControl() = default;

    virtual void lookBackPressed() = 0;
    virtual void lookBackReleased() = 0;

    // The scene's active look-back control, or nullptr.
    static LookBackControl* find(const engine::Scene& scene);
};
