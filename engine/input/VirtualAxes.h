#pragma once
// Named axes that on-screen controls set ("Horizontal", "Vertical", "Emergency Brake", or any other
// name). Reading an axis gives the value a control set or, when the devices push the hardware axis of
// the same name further from 0, that one: the keyboard and the gamepad drive whatever the touch
// controls drive.
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Engine;

// Each engine owns its axes (engine.owned<VirtualAxes>()), so two engines never share them.
class VirtualAxes {
public:
    VirtualAxes() = default;
    // The hardware axes come from that engine's input system.
    explicit VirtualAxes(Engine& engine) : engine_(&engine) {}

    void set(std::string_view name, float value);
    // The set value or the hardware axis, whichever is further from 0; 0 for an axis nobody set.
    float value(std::string_view name) const;
    // Only what the controls set.
    float controlValue(std::string_view name) const;
    // Forgets every axis (a new run, a test).
    void clear() { values_.clear(); }

private:
    Engine* engine_ = nullptr;
    std::unordered_map<std::string, float> values_;
};

// The axes of the current engine (Engine::current()); outside any engine, axes of this thread alone.
VirtualAxes& virtualAxes();

}  // namespace engine
