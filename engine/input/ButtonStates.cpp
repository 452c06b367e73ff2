/*
 * Tracks named buttons so that each changes at most once between two beginFrame calls; a refused
 * change leaves its state alone and can be tried again after the next one.
 */
#include "engine/input/ButtonStates.h"

namespace engine {

bool ButtonStates::press(const std::string& name) {
    State& s = states_[name];
    if (s.changedThisFrame()) return false;
    // A repeated press of a held button is accepted but raises no second down flag.
    if (!s.held) s.down = true;
    s.held = true;
    return true;
}

bool ButtonStates::release(const std::string& name) {
    State& s = states_[name];
    if (s.changedThisFrame()) return false;
    if (s.held) s.up = true;
    s.held = false;
    return true;
}

bool ButtonStates::releaseAll() {
    // Checked for all buttons before any is touched, so a refusal leaves none half released.
    for (const auto& [_, s] : states_)
        if (s.held && s.changedThisFrame()) return false;
    for (auto& [_, s] : states_)
        if (s.held) s = {false, false, true};
    return true;
}

void ButtonStates::beginFrame() {
    for (auto& [_, s] : states_) s.down = s.up = false;
}

bool ButtonStates::anyHeld() const {
    for (const auto& [_, s] : states_)
        if (s.held) return true;
    return false;
}

bool ButtonStates::anyWentDown() const {
    for (const auto& [_, s] : states_)
        if (s.down) return true;
    return false;
}

const ButtonStates::State& ButtonStates::find(std::string_view name) const {
    // Unknown names share this state, so asking never adds an entry and untouched() stays true.
    static const State released;
    auto it = states_.find(std::string(name));
    return it == states_.end() ? released : it->second;
}

}  // namespace engine
