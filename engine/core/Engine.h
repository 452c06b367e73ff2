#pragma once
// The game loop: owns the active scene, the clock and the random numbers, loads scenes by name at the
// end of a frame, and runs every frame in a fixed order:
//   services begin frame -> physics steps (component callbacks, scene services) -> frame updates
//   -> scheduled calls and routines -> late updates -> scene services late frame -> services render
//   -> end of frame (destruction, scene load).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Engine {
public:
    // Builds a scene by name; returns nullptr (after logging why) when it cannot.
    using SceneFactory = std::function<std::unique_ptr<Scene>(Engine&, const std::string& name)>;

    explicit Engine(std::uint64_t seed = 5489u);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }

    // The active scene; an empty one named "" until a scene is loaded.
    Scene& scene() { return *scene_; }
    // Makes a new empty scene active at once (tests, tools).
    Scene& createEmptyScene(std::string name);

    void setSceneFactory(SceneFactory factory) { sceneFactory_ = std::move(factory); }
    // Loads at the end of the current frame; the current scene keeps running when the load fails.
    void loadScene(std::string name) { pendingLoad_ = std::move(name); }
    // Loads at once, outside a frame. False when the scene could not be built.
    bool loadSceneNow(const std::string& name);
    bool hasPendingLoad() const { return pendingLoad_.has_value(); }

    void addService(EngineService& service) { services_.push_back(&service); }
    void removeService(EngineService& service);

    // Runs one frame of unscaled length realDeltaTime seconds.
    void runFrame(float realDeltaTime);

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void advanceClock(float realDeltaTime);
    void runPhysicsSteps();
    void finishFrame();
    void activate(std::unique_ptr<Scene> scene);

    Time time_;
    Random random_;
    std::unique_ptr<Scene> scene_;
    SceneFactory sceneFactory_;
    std::optional<std::string> pendingLoad_;
    std::vector<EngineService*> services_;
    bool quitRequested_ = false;
};

}  // namespace engine
