/*
 * Follows each finger through one phase change at a time, so a reader looking once per frame
 * misses neither a press nor a release. A call that returns false is meant to be offered again
 * after beginFrame(), which drops finished touches and resets the rest. touches_ and fingers_
 * share their indices, so additions and removals must be made to both.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

int TouchTracker::indexOf(long long finger) const {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].device == finger) return static_cast<int>(i);
    return -1;
}

// With ids 0 and 2 in use this gives 1; a lifted finger keeps its id taken until beginFrame().
int TouchTracker::lowestFreeId() const {
    int id = 0;
    while (std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; })) ++id;
    return id;
}

bool TouchTracker::down(long long finger, Vector2 position) {
    int index = indexOf(finger);
    if (index >= 0) {
        const Touch& t = touches_[index];
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return move(finger, position);
        return false;  // lifted this frame; comes down again next frame
    }
    int id = finger < 0 ? static_cast<int>(finger) : lowestFreeId();
    touches_.push_back({id, position, {}, TouchPhase::Began});
    fingers_.push_back({finger, position});
    return true;
}

bool TouchTracker::move(long long finger, Vector2 position) {
    int index = indexOf(finger);
    if (index < 0) return true;  // a stray move of a finger we never saw go down
    Touch& t = touches_[index];
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return false;
    t.position = position;
    // Measured from the frame's start, so moves from 10 to 14 and then 20 give 10, not 6.
    t.deltaPosition = position - fingers_[index].frameStart;
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    return true;
}

bool TouchTracker::up(long long finger, Vector2 position, bool canceled) {
    int index = indexOf(finger);
    if (index < 0) return true;
    Touch& t = touches_[index];
    // A touch that began this frame must be seen as Began first, so a quick tap ends one frame
    // later.
    if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return false;
    t.position = position;
    t.deltaPosition = position - fingers_[index].frameStart;
    t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    return true;
}

bool TouchTracker::cancelAll() {
    if (std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; }))
        return false;
    for (Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    return true;
}

void TouchTracker::beginFrame() {
    // Going backwards keeps the indices still to be visited valid after an erase.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + static_cast<long>(i));
            fingers_.erase(fingers_.begin() + static_cast<long>(i));
        }
    }
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaPosition = {};
        fingers_[i].frameStart = touches_[i].position;
    }
}

}  // namespace engine
