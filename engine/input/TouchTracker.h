#pragma once
// Keeps the fingers that are down, with their phase and movement in the current frame. Finger ids of
// the device become small numbers (the lowest free one) that stay fixed while the finger is down.
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class TouchTracker {
public:
    // Each returns false, changing nothing, when the touch already began or ended this frame.
    // A negative finger keeps its number as the touch id (the mouse comes in as kMouseTouchId).
    bool down(long long finger, Vector2 position);
    bool move(long long finger, Vector2 position);
    bool up(long long finger, Vector2 position, bool canceled = false);
    // Cancels every touch still down; false, changing nothing, when one of them began this frame.
    bool cancelAll();
    // Forgets ended touches and starts measuring the movement of the others afresh.
    void beginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    bool empty() const { return touches_.empty(); }

private:
    struct Finger {
        long long device = 0;
        Vector2 frameStart;
    };
    int indexOf(long long finger) const;
    int lowestFreeId() const;

    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;  // parallel to touches_
};

}  // namespace engine
