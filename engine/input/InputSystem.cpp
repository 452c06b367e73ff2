#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
InputSystem* currentSystem = nullptr;
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine), previous_(currentSystem) {
    engine_.addService(*this);
    currentSystem = this;
}

InputSystem::~InputSystem() {
    engine_.removeService(*this);
    if (currentSystem == this) currentSystem = previous_;
}

InputSystem* InputSystem::current() { return currentSystem; }

void InputSystem::beginFrame() {
    input_.beginFrame();
    polled_.clear();
    sdl_.poll(polled_);
    pending_.insert(pending_.end(), polled_.begin(), polled_.end());
    // Events stop at the first one that must wait, so their order is kept across frames.
    while (!pending_.empty() && input_.apply(pending_.front())) {
        if (std::holds_alternative<QuitEvent>(pending_.front())) engine_.requestQuit();
        pending_.pop_front();
    }
    input_.updateAxes(engine_.time().unscaledDeltaTime());
}

const Input& input() {
    static const Input idle;
    return currentSystem ? currentSystem->state() : idle;
}

}  // namespace engine
