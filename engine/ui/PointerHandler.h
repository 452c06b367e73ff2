#pragma once
// What a component implements to hear the pointer. The user interface sends a press to the nearest
// object, from the hit graphic's upwards, that has an enabled handler, and sends the drags and the
// release of that pointer to the same object; a click follows a release over the pressed object.
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;     // the touch id; the mouse is kMouseTouchId
    Vector2 position;      // window pixels
    Vector2 delta;         // movement since the last frame
    Vector2 pressPosition;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
};

}  // namespace engine
