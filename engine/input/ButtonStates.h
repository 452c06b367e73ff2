#pragma once
// Held / went down this frame / went up this frame, for buttons known by name.
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ButtonStates {
public:
    // Each returns false, changing nothing, when the button already changed this frame: the caller
    // keeps the event for the next frame so that a quick tap is never lost.
    bool press(const std::string& name);
    bool release(const std::string& name);
    // Lets go of every held button; false, changing nothing, when one of them changed this frame.
    bool releaseAll();
    // Starts a new frame: the down and up flags of the last one are forgotten.
    void beginFrame();

    bool held(std::string_view name) const { return find(name).held; }
    bool wentDown(std::string_view name) const { return find(name).down; }
    bool wentUp(std::string_view name) const { return find(name).up; }
    // No button has ever been pressed (a game without a keyboard, a race no one drives).
    bool untouched() const { return states_.empty(); }
    bool anyHeld() const;
    bool anyWentDown() const;

private:
    struct State {
        bool held = false;
        bool down = false;
        bool up = false;
        bool changedThisFrame() const { return down || up; }
    };
    const State& find(std::string_view name) const;

    std::unordered_map<std::string, State> states_;
};

}  // namespace engine
