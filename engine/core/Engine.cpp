/*
 * Drives the game loop and decides which engine a thread is working with. runFrame() makes this
 * engine current, moves the clock, then takes the services and the active scene through the frame;
 * finishFrame() ends it and carries out a scene load asked for before then. Both loadSceneNow()
 * and createEmptyScene() swap scenes through activate(). The live engines of a thread form a
 * linked list, from which the destructor picks the next current one.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {
thread_local Engine* currentEngine = nullptr;
thread_local Engine* newestLive = nullptr;
}  // namespace

Engine::Engine(std::uint64_t seed) : random_(seed), scene_(std::make_unique<Scene>(this, "")) {
    olderLive_ = newestLive;
    if (newestLive) newestLive->newerLive_ = this;
    newestLive = this;
    currentEngine = this;
}

Engine::~Engine() {
    // Code that runs while the scene and the owned objects end can still reach this engine through
    // current().
    makeCurrent();
    if (scene_) scene_->close();
    scene_.reset();
    // Lookups made while the owned objects end go by type, and none stays pointing at an ended one.
    ownedBySlot_.clear();
    owned_.clear();
    ownedBySlot_.clear();
    if (newerLive_) newerLive_->olderLive_ = olderLive_;
    else newestLive = olderLive_;
    if (olderLive_) olderLive_->newerLive_ = newerLive_;
    currentEngine = newestLive;
}

Engine* Engine::current() { return currentEngine; }

std::size_t Engine::nextOwnedSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Engine::makeCurrent() { currentEngine = this; }

Scene& Engine::createEmptyScene(std::string name) {
    activate(std::make_unique<Scene>(this, std::move(name)));
    return *scene_;
}

void Engine::removeService(EngineService& service) {
    services_.erase(std::remove(services_.begin(), services_.end(), &service), services_.end());
}

bool Engine::loadSceneNow(const std::string& name) {
    makeCurrent();
    if (!sceneFactory_) {
        log::error("cannot load scene \"" + name + "\": no scene source is installed");
        return false;
    }
    // Build first: a scene that cannot be built leaves the current one running.
    std::unique_ptr<Scene> loaded = sceneFactory_(*this, name);
    if (!loaded) return false;
    activate(std::move(loaded));
    return true;
}

void Engine::activate(std::unique_ptr<Scene> scene) {
    if (scene_) scene_->close();
    scene_ = std::move(scene);
    time_.sceneLoadTime_ = time_.time_;
    // Services hear of the new scene before activateDormant() is called on it.
    for (EngineService* service : services_) service->sceneLoaded(*scene_);
    if (scene_->isDormant()) scene_->activateDormant();
}

void Engine::advanceClock(float realDeltaTime) {
    // A pause of several seconds counts as kMaximumDeltaTime at most, and a negative length as
    // zero.
    float unscaled = std::clamp(realDeltaTime, 0.0f, Time::kMaximumDeltaTime);
    time_.unscaledDeltaTime_ = unscaled;
    time_.deltaTime_ = unscaled * time_.timeScale_;
    time_.unscaledTime_ += unscaled;
    time_.time_ += time_.deltaTime_;
    ++time_.frameCount_;
}

void Engine::runPhysicsSteps() {
    time_.physicsAccumulator_ += time_.deltaTime_;
    const double step = time_.fixedDeltaTime_;
    // Time left over stays for later frames: with a step of 0.02 and 0.05 accumulated, two steps
    // run and 0.01 remains. The 1e-9 lets a step run when rounding left the sum a hair short.
    while (time_.physicsAccumulator_ >= step - 1e-9) {
        time_.physicsAccumulator_ -= step;
        time_.fixedTime_ += step;
        time_.inPhysicsStep_ = true;
        scene_->runPhysicsStep(time_.fixedDeltaTime_);
        time_.inPhysicsStep_ = false;
    }
}

void Engine::runFrame(float realDeltaTime) {
    makeCurrent();
    advanceClock(realDeltaTime);
    for (EngineService* service : services_) service->beginFrame();
    runPhysicsSteps();
    scene_->runUpdate();
    scene_->runScheduled();
    scene_->runLateUpdate();
    scene_->runLateServices();
    for (EngineService* service : services_) service->render(*scene_);
    finishFrame();
}

void Engine::finishFrame() {
    scene_->runEndOfFrame();
    if (pendingLoad_) {
        std::string name = std::move(*pendingLoad_);
        // Cleared before the load, so a request made while the new scene starts is kept for the
        // end of the next frame, and a failed load is not tried again.
        pendingLoad_.reset();
        loadSceneNow(name);
    }
    for (EngineService* service : services_) service->endFrame();
}

}  // namespace engine
