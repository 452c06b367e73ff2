/*
 * Merges the values set by on-screen controls with the hardware axes at the moment of reading, so
 * neither source overwrites the other.
 */
#include "engine/input/VirtualAxes.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

void VirtualAxes::set(std::string_view name, float value) { values_[std::string(name)] = value; }

float VirtualAxes::controlValue(std::string_view name) const {
    auto it = values_.find(std::string(name));
    return it == values_.end() ? 0.0f : it->second;
}

float VirtualAxes::value(std::string_view name) const {
    const float control = controlValue(name);
    const float hardware = engine_ ? input(*engine_).axis(name) : 0;
    // A control at 0.3 against hardware at -0.8 gives -0.8; on equal distance from 0 the control
    // wins.
    return std::fabs(hardware) > std::fabs(control) ? hardware : control;
}

VirtualAxes& virtualAxes() {
    if (Engine* engine = Engine::current()) return engine->owned<VirtualAxes>();
    thread_local VirtualAxes outsideAnyEngine;
    return outsideAnyEngine;
}

}  // namespace engine
