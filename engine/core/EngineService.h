#pragma once
// An application-wide system that takes part in every frame (input, window, audio device, web requests).

namespace engine {

class Scene;

class EngineService {
public:
    virtual ~EngineService() = default;
    // Before the physics steps: poll devices.
    virtual void beginFrame() {}
    // After the late updates and scene services: draw, mix, present.
    virtual void render(Scene& /*scene*/) {}
    // After end-of-frame destruction: forget what is gone.
    virtual void endFrame() {}
    // A new scene became active.
    virtual void sceneLoaded(Scene& /*scene*/) {}
};

}  // namespace engine
