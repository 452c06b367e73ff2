#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
// Where an engine keeps its input system; the newest one constructed is the one in use.
struct InputSlot {
    std::vector<InputSystem*> systems;
};
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    engine_.addService(*this);
    engine_.owned<InputSlot>().systems.push_back(this);
}

InputSystem::~InputSystem() {
    engine_.removeService(*this);
    std::erase(engine_.owned<InputSlot>().systems, this);
}

InputSystem* InputSystem::of(Engine& engine) {
    const auto& systems = engine.owned<InputSlot>().systems;
    return systems.empty() ? nullptr : systems.back();
}

InputSystem* InputSystem::current() {
    Engine* engine = Engine::current();
    return engine ? of(*engine) : nullptr;
}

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

namespace {
const Input& idleInput() {
    static const Input idle;
    return idle;
}
}  // namespace

const Input& input(Engine& engine) {
    InputSystem* system = InputSystem::of(engine);
    return system ? system->state() : idleInput();
}

const Input& input() {
    Engine* engine = Engine::current();
    return engine ? input(*engine) : idleInput();
}

}  // namespace engine
