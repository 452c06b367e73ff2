#pragma once
// Runs the active scene's user interface every frame, right after the input system has read the
// devices, so widgets see this frame's taps before any component does.
//
//   engine::InputSystem inputSystem(engine);
//   engine::UiSystem uiSystem(engine, inputSystem);
#include "engine/core/EngineService.h"

namespace engine {

class Engine;
class InputSystem;

class UiSystem : public EngineService {
public:
    UiSystem(Engine& engine, InputSystem& input);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void beginFrame() override;

private:
    Engine& engine_;
    InputSystem& input_;
};

}  // namespace engine
