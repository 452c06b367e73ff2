#pragma once
// Moves through menus without a pointer. The arrows, the gamepad's d-pad or its left stick (repeating
// after 0.4 s, then every 0.15 s, while held) select the nearest reachable control in that direction
// (the first one, top-left, when none is selected); Enter or gamepad A submits the selected control;
// Escape or gamepad B activates the topmost back control. A control is reachable when it is
// interactable and a tap on its centre would reach it (not covered by a dialog or its backdrop).
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace engine {

class Selectable;
class UiScene;

class MenuNavigator {
public:
    static constexpr float kStickThreshold = 0.5f;
    static constexpr float kFirstRepeat = 0.4f;
    static constexpr float kRepeatInterval = 0.15f;

    void navigate(UiScene& ui, const Input& input, float unscaledDeltaTime);

    // In order from top to bottom of the drawing (the topmost last).
    static std::vector<Selectable*> reachable(const UiScene& ui);
    static Selectable* nextInDirection(const std::vector<Selectable*>& candidates, const Selectable& from, Vector2 direction);

private:
    std::optional<Vector2> moveRequest(const Input& input, float dt);
    std::optional<Vector2> stickRequest(const Input& input, float dt);
    void move(UiScene& ui, Vector2 direction);

    float stickTimer_ = 0;
    bool stickHeld_ = false;
};

}  // namespace engine
