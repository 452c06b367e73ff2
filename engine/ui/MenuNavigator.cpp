/*
 * Turns key and stick input into selection changes and submits on the user interface. Each call to
 * navigate first drops a selection that can no longer be used, then tries back, then submit, then
 * movement, and the first of these that acts ends the frame's work. Candidates are gathered afresh
 * from the scene when needed; only the stick's repeat state lasts between frames, so navigate
 * needs the real frame time.
 */
#include "engine/ui/MenuNavigator.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiScene.h"

namespace engine {
namespace {

bool anyKeyDown(const Input& input, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (input.keyDown(key)) return true;
    return false;
}

Vector2 centreOf(const Selectable& s) {
    const auto* rt = s.object().getComponent<RectTransform>();
    return rt ? rt->screenRect().center() : Vector2{};
}

// Centres within half a pixel in height count as one row, where the smaller x wins; so (10, 100.3)
// beats (50, 100).
Selectable* topLeftMost(const std::vector<Selectable*>& candidates) {
    Selectable* best = nullptr;
    for (Selectable* s : candidates) {
        if (!best) best = s;
        const Vector2 a = centreOf(*s), b = centreOf(*best);
        if (a.y < b.y - 0.5f || (std::fabs(a.y - b.y) <= 0.5f && a.x < b.x)) best = s;
    }
    return best;
}

}  // namespace

std::vector<Selectable*> MenuNavigator::reachable(const UiScene& ui) {
    std::vector<Selectable*> found;
    for (const UiElement& e : ui.elements())
        for (Selectable* s : e.object->getComponents<Selectable>())
            if (s->isInteractable() && ui.reaches(*s)) found.push_back(s);
    return found;
}

Selectable* MenuNavigator::nextInDirection(const std::vector<Selectable*>& candidates, const Selectable& from,
                                           Vector2 direction) {
    // The nearest one most in line with the direction: the cosine of the angle over the distance.
    const Vector2 origin = centreOf(from);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : candidates) {
        if (s == &from) continue;
        const Vector2 to = centreOf(*s) - origin;
        const float along = dot(to, direction);
        // Drops controls beside or behind, and also one with the same centre, whose zero length
        // would otherwise divide the score.
        if (along <= 0) continue;
        // along is distance times cosine, so dividing by the squared distance gives cosine over
        // distance. Moving right, a control at (100, 0) scores 0.01 and beats a closer diagonal
        // one at (60, 60), which scores 60 / 7200 = 0.0083.
        const float score = along / to.sqrLength();
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

// A fresh push answers at once and starts the longer wait; while held, an answer comes only when
// the timer runs out. Falling below the threshold rearms it, so the next push is immediate again.
std::optional<Vector2> MenuNavigator::stickRequest(const Input& input, float dt) {
    const Vector2 stick = input.leftStick();
    if (stick.length() < kStickThreshold) {
        stickHeld_ = false;
        return std::nullopt;
    }
    if (stickHeld_) {
        stickTimer_ -= dt;
        if (stickTimer_ > 0) return std::nullopt;
        stickTimer_ = kRepeatInterval;
    } else {
        stickHeld_ = true;
        stickTimer_ = kFirstRepeat;
    }
    // The stick's y points up, the screen's down.
    return std::fabs(stick.x) >= std::fabs(stick.y) ? Vector2{sign(stick.x), 0} : Vector2{0, -sign(stick.y)};
}

std::optional<Vector2> MenuNavigator::moveRequest(const Input& input, float dt) {
    if (anyKeyDown(input, {"up", "joystickbutton11"})) return Vector2{0, -1};
    if (anyKeyDown(input, {"down", "joystickbutton12"})) return Vector2{0, 1};
    if (anyKeyDown(input, {"left", "joystickbutton13"})) return Vector2{-1, 0};
    if (anyKeyDown(input, {"right", "joystickbutton14"})) return Vector2{1, 0};
    return stickRequest(input, dt);
}

void MenuNavigator::move(UiScene& ui, Vector2 direction) {
    Selectable* current = ui.selected();
    // The selected control has first claim on the move, which lets a slider take left and right
    // without losing the selection.
    if (current && current->handleMove(direction)) return;
    const std::vector<Selectable*> candidates = reachable(ui);
    Selectable* next = current ? nextInDirection(candidates, *current, direction) : topLeftMost(candidates);
    if (!next) return;
    ui.select(next);
    ui.showFocus(true);
}

void MenuNavigator::navigate(UiScene& ui, const Input& input, float dt) {
    // A control a dialog now covers keeps no focus: Enter must not reach behind the dialog.
    Selectable* current = ui.selected();
    if (current && (!current->isInteractable() || !ui.reaches(*current))) ui.select(nullptr);

    if (anyKeyDown(input, {"escape", "joystickbutton1"})) {
        const std::vector<Selectable*> candidates = reachable(ui);
        // Walks backwards because reachable puts the topmost control last. If none is a back
        // action, the frame goes on to submit and movement.
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if ((*it)->isBackAction()) {
                (*it)->submit();
                return;
            }
        }
    }
    if (anyKeyDown(input, {"return", "keypadenter", "joystickbutton0"})) {
        // With nothing selected, the key only selects and shows the first control; submitting
        // takes a second press.
        if (Selectable* s = ui.selected()) s->submit();
        else if (Selectable* first = topLeftMost(reachable(ui))) {
            ui.select(first);
            ui.showFocus(true);
        }
        return;
    }
    if (auto direction = moveRequest(input, dt)) move(ui, *direction);
}

}  // namespace engine
