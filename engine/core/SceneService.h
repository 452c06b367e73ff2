#pragma once
// A per-scene system that takes part in the frame (the physics world, the render list, the audio mix).
// Created on first use through Scene::service<T>() and destroyed with the scene.

namespace engine {

class Scene;

class SceneService {
public:
    virtual ~SceneService() = default;
    // After every component's physics-step callback: step the world, report contacts.
    virtual void physicsStep(float /*fixedDeltaTime*/) {}
    // After the late updates: follow what moved this frame.
    virtual void lateFrame() {}
    // Before the scene's objects are destroyed.
    virtual void sceneClosing() {}
};

}  // namespace engine
