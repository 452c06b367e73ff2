#pragma once
// Owns the devices' state for one engine. Every frame, before anything else, it starts a new input
// frame, reads SDL's events (once a window exists) and applies them together with the injected ones
// (scenarios, tests, headless runs) in the order they came, then updates the hardware axes.
// A quit request from the window asks the engine to stop.
//
//   engine::InputSystem inputSystem(engine);   // registers itself with that engine; engine::input() reads it
#include <deque>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/SdlInputSource.h"

namespace engine {

class Engine;

class InputSystem : public EngineService {
public:
    explicit InputSystem(Engine& engine);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input system of the current engine (Engine::current()), or nullptr.
    static InputSystem* current();
    // The input system of that engine, or nullptr.
    static InputSystem* of(Engine& engine);

    Engine& engine() const { return engine_; }
    Input& state() { return input_; }
    const Input& state() const { return input_; }

    // Applied in the next frame, in the order of arrival together with SDL's events.
    void inject(const InputEvent& event) { pending_.push_back(event); }

    void beginFrame() override;

private:
    Engine& engine_;
    Input input_;
    SdlInputSource sdl_;
    std::deque<InputEvent> pending_;
    std::vector<InputEvent> polled_;
};

// The devices as components see them, of the current engine or of that engine; an idle state
// (nothing held) when the engine has no input system.
const Input& input();
const Input& input(Engine& engine);

}  // namespace engine
