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
#include <type_traits>
#include <typeindex>
#include <unordered_map>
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

    // A per-engine object by type, created on first use (with this engine when it takes one) and
    // destroyed with the engine: state that must not be shared by two engines in one process, such as
    // the virtual axes or the game's design data.
    template <class T>
    T& owned() {
        const std::size_t slot = ownedSlot<T>();
        if (slot < ownedBySlot_.size() && ownedBySlot_[slot]) return *static_cast<T*>(ownedBySlot_[slot]);
        T& found = findOrCreateOwned<T>();
        if (slot >= ownedBySlot_.size()) ownedBySlot_.resize(slot + 1);
        ownedBySlot_[slot] = &found;
        return found;
    }

    // The engine this thread works with: the one that last began a frame or a load on it, else the
    // newest one constructed on it that still lives; nullptr when there is none. Engines on different
    // threads never see each other.
    static Engine* current();

    // Results-only runs (the race command) promise that nothing ever draws this engine's scenes, so
    // what only shows (tyre smoke, skid marks) may skip its work.
    void promiseNothingDraws() { nothingDraws_ = true; }
    bool nothingDraws() const { return nothingDraws_; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void advanceClock(float realDeltaTime);
    void runPhysicsSteps();
    void finishFrame();
    void activate(std::unique_ptr<Scene> scene);

    void makeCurrent();

    template <class T>
    T& findOrCreateOwned() {
        auto it = owned_.find(typeid(T));
        if (it != owned_.end()) return *static_cast<T*>(it->second.get());
        std::shared_ptr<T> created;
        if constexpr (std::is_constructible_v<T, Engine&>) created = std::make_shared<T>(*this);
        else created = std::make_shared<T>();
        owned_.emplace(typeid(T), created);
        return *created;
    }
    // Owned objects are looked up many times a frame: by a number per type, not by hashing its name.
    static std::size_t nextOwnedSlot();
    template <class T>
    static std::size_t ownedSlot() {
        static const std::size_t slot = nextOwnedSlot();
        return slot;
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> owned_;
    std::vector<void*> ownedBySlot_;
    Time time_;
    Random random_;
    // This thread's live engines, newest first: a plain list so that an engine destroyed at exit, after
    // the thread's own storage was torn down, still unlinks itself safely.
    Engine* olderLive_ = nullptr;
    Engine* newerLive_ = nullptr;
    std::unique_ptr<Scene> scene_;
    SceneFactory sceneFactory_;
    std::optional<std::string> pendingLoad_;
    std::vector<EngineService*> services_;
    bool quitRequested_ = false;
    bool nothingDraws_ = false;
};

}  // namespace engine
