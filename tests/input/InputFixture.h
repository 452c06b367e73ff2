#pragma once
// An engine with an input system, stepped one frame at a time with injected events.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxes.h"

namespace test {

class InputFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void frame(float dt = kFrame) { engine.runFrame(dt); }
    void send(const engine::InputEvent& event) { system.inject(event); }
    void sendAndStep(const engine::InputEvent& event) {
        send(event);
        frame();
    }
    const engine::Input& in() const { return engine::input(); }

    engine::Engine engine;
    engine::InputSystem system{engine};
};

}  // namespace test
