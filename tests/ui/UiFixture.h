/*
 * Tests derive from this fixture, place widgets with box or imageBox, connect them to the shared
 * CallLog through call, and then act on them with the pointer and key helpers. Those helpers
 * inject events and run the frames themselves, whereas send only injects, so a test using it has
 * to call frame before checking results.
 */
#pragma once
// An engine with input and user interface running a scene with one canvas, plus helpers that build
// widgets and tap them through the input system.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventEntry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScene.h"
#include "engine/ui/UiSystem.h"
#include "tests/ui/CallLog.h"

namespace test {

class UiFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    UiFixture() {
        canvas = &scene.createObject("Canvas");
        canvas->addComponent<engine::Canvas>();
        log = &scene.createObject("Log").addComponent<CallLog>();
    }

    // A widget fixed by its top-left corner, in canvas units (the window is 1280 x 720: one pixel each).
    engine::SceneObject& box(const std::string& name, engine::Rect r, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene.createObject(name, parent ? parent : canvas);
        auto& rt = o.addComponent<engine::RectTransform>();
        // With anchors and pivot all at the top-left, position is the offset from the parent's
        // corner and size is the real width and height.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.position = {r.x, r.y};
        rt.size = {r.width, r.height};
        return o;
    }
    engine::SceneObject& imageBox(const std::string& name, engine::Rect r, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = box(name, r, parent);
        o.addComponent<engine::Image>();
        return o;
    }
    engine::EventEntry call(const std::string& operation, engine::Argument argument = {}) {
        // The component and operation are given as text, so the compiler does not notice a
        // misspelt name.
        return {engine::Ref<engine::SceneObject>(log->object()), "CallLog", operation, std::move(argument)};
    }

    void frame(float dt = kFrame) { engine.runFrame(dt); }
    void send(const engine::InputEvent& e) { input.inject(e); }
    void press(engine::Vector2 p) {
        // The move goes first, so the pointer is already at p when the button goes down; one frame
        // follows both.
        send(engine::MouseMoveEvent{p});
        send(engine::MouseButtonEvent{0, true, p});
        frame();
    }
    void moveTo(engine::Vector2 p) {
        send(engine::MouseMoveEvent{p});
        frame();
    }
    void release(engine::Vector2 p) {
        send(engine::MouseMoveEvent{p});
        send(engine::MouseButtonEvent{0, false, p});
        frame();
    }
    void tap(engine::Vector2 p) {
        // Press and release each run a frame, so a tap takes two.
        press(p);
        release(p);
    }
    void key(const std::string& name) {
        // Unlike in a tap, down and up are both sent before the first frame.
        send(engine::KeyEvent{name, true});
        send(engine::KeyEvent{name, false});
        frame();
        frame();
    }
    engine::UiScene& ui() { return scene.service<engine::UiScene>(); }

    // Members are built in this order and destroyed in reverse. The input system needs the engine
    // and the UI system needs both, so they must stay below it; the constructor then fills the
    // scene.
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiSystem uiSystem{engine, input};
    engine::Scene& scene = engine.createEmptyScene("Menu");
    // Not owned here: the scene owns the canvas object and the log component.
    engine::SceneObject* canvas = nullptr;
    CallLog* log = nullptr;
};

}  // namespace test
