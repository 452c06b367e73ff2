#pragma once
// Runs the active scene's user interface every frame, right after the input system has read the
// devices, so widgets see this frame's taps before any component does, and draws it over every
// frame the renderer draws (windows and screenshots alike) through the process-wide overlay passes.
//
//   engine::InputSystem inputSystem(engine);
//   engine::UiSystem uiSystem(engine, inputSystem);
#include "engine/core/EngineService.h"
#include "engine/ui/UiOverlayPass.h"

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
    UiOverlayPass overlay_;
};

}  // namespace engine
