#pragma once
// One finger on the screen (or the mouse standing in for one), as seen in the current frame.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;              // small number kept while the finger is down; the mouse is kMouseTouchId
    Vector2 position;        // pixels from the top-left corner, y downwards
    Vector2 deltaPosition;   // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The id of the touch that the left mouse button stands in for.
inline constexpr int kMouseTouchId = -1;

}  // namespace engine
