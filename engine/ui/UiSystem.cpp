/*
 * Hooks the interface into the engine for as long as this object lives, and updates it with
 * unscaled time, so that menus do not follow the game's time scale.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/OverlayPasses.h"
#include "engine/ui/UiScene.h"

namespace engine {

UiSystem::UiSystem(Engine& engine, InputSystem& input) : engine_(engine), input_(input) {
    engine_.addService(*this);
    overlayPasses().push_back(&overlay_);
}

UiSystem::~UiSystem() {
    // The process-wide list holds a plain pointer to a member, which must be gone before that
    // member is destroyed.
    std::erase(overlayPasses(), &overlay_);
    engine_.removeService(*this);
}

void UiSystem::beginFrame() {
    engine_.scene().service<UiScene>().update(input_.state(), engine_.time().unscaledDeltaTime());
}

}  // namespace engine
