#pragma once
// What a car or the walking character reports to the free-drive manager: scored jumps and coins.
// The free-drive manager implements it; cars find it through the scene at start and hold nothing
// when the scene has none (race scenes, the drive-test pad).
#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

class FreeDriveScoring {
public:
    virtual ~FreeDriveScoring() = default;

    virtual bool jumpInProgress() const = 0;
    // A scored-jump volume was entered at `from` while no jump was in progress.
    virtual void startJump(const engine::Vector3& from) = 0;
    // The jumping car touched the ground at `at`: the jump ends and pays its length.
    virtual void endJump(const engine::Vector3& at) = 0;
    // A coin or a coin zone was collected.
    virtual void addCoin() = 0;

    // The scene's active scorer, or nullptr.
    static FreeDriveScoring* find(const engine::Scene& scene);
};
