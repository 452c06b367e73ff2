#pragma once
// Turns the frame's touches (the mouse among them) into pointer events for widgets: a touch that
// begins presses the handler under it, its moves drag that handler, its end releases it and clicks it
// when it ends over the same handler. The mouse also moves the hover highlight.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace engine {

class UiScene;

class PointerRouter {
public:
    void route(UiScene& ui, const Input& input);
    // The handler object a pointer pressed and still holds, or nullptr.
    SceneObject* pressedBy(int pointerId) const;

private:
    struct Press {
        int pointerId = 0;
        Ref<SceneObject> target;
        Vector2 pressPosition;
    };
    void begin(UiScene& ui, const Touch& touch);
    void drag(const Touch& touch);
    void end(UiScene& ui, const Touch& touch);
    void hover(UiScene& ui, const Input& input);
    Press* find(int pointerId);

    std::vector<Press> presses_;
    Ref<SceneObject> hovered_;
};

}  // namespace engine
