#pragma once
// Owns the scene objects, dispatches the callbacks in frame order, runs scheduled calls and routines.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentLists.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneService.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Engine;
struct CloneMap;

class Scene {
public:
    // A scene without an engine only holds prototypes (an object template's tree) and never runs.
    Scene(Engine* engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    bool hasEngine() const { return engine_ != nullptr; }

    // Creates an active root object (or a child of parent). Its components are created as they are added.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // While dormant (a scene being loaded, a template's prototype) objects get no callbacks;
    // activateDormant() then creates and enables everything in tree order.
    void setDormant() { dormant_ = true; }
    bool isDormant() const { return dormant_; }
    void activateDormant();

    // Deep copy of an object tree (any scene's) with references inside it pointed at the copies.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject& instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                             SceneObject* parent = nullptr);

    // Destruction happens at the end of the frame (or after the delay, in scaled seconds).
    void destroy(SceneObject& object, float delay = 0);
    void destroy(Component& component);

    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Look-ups see active objects only.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // An "A/B/C" path from a root; inactive objects included.
    SceneObject* findByPath(std::string_view path) const;
    // Enabled components of active objects, in the order they joined the scene.
    template <class T>
    T* findComponent() const {
        const auto& entries = componentLists_.of<T>(components_);
        return entries.empty() ? nullptr : static_cast<T*>(entries.front().typed);
    }
    template <class T>
    std::vector<T*> findComponents() const {
        const auto& entries = componentLists_.of<T>(components_);
        std::vector<T*> found;
        found.reserve(entries.size());
        for (const ComponentLists::Entry& e : entries) found.push_back(static_cast<T*>(e.typed));
        return found;
    }
    // Visits every object, depth first in child order; inactive ones too.
    void forEachObject(const std::function<void(SceneObject&)>& visit) const;

    // A per-scene system by type, created on first use.
    template <class T>
    T& service() {
        if (T* found = findService<T>()) return *found;
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        services_.emplace(typeid(T), std::move(created));
        serviceOrder_.push_back(&ref);
        const std::size_t slot = serviceSlot<T>();
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1);
        bySlot_[slot] = &ref;
        return ref;
    }
    template <class T>
    T* findService() const {
        const std::size_t slot = serviceSlot<T>();
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
    }

    // Frame stages, called by the engine in frame order.
    void runPhysicsStep(float fixedDeltaTime);
    void runUpdate();
    void runScheduled();
    void runLateUpdate();
    void runLateServices();
    void runEndOfFrame();
    // Destroys every object at once (scene unload).
    void close();

    // Scheduled calls and routines, used through Component.
    void schedule(Component& owner, std::string_view operation, double delay, double interval);
    void cancel(const Component& owner, std::string_view operation);
    void cancelAll(const Component& owner);
    bool isScheduled(const Component& owner, std::string_view operation) const;
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);

    std::size_t objectCount() const { return objects_.size(); }

    // True while objects are built without callbacks (dormant scene, an instance being copied).
    bool callbacksSuppressed() const { return dormant_ || suppressCallbacks_ > 0; }

private:
    friend class SceneObject;
    friend class Component;
    struct ScheduledCall;
    struct RunningRoutine;

    SceneObject& makeObject(std::string name, SceneObject* parent);
    void noteStructureChange(SceneObject& at);
    void registerComponent(Component& component);
    void queueStart(Component& component) { pendingStart_.push_back(&component); }
    SceneObject& copyTree(const SceneObject& original, SceneObject* parent, CloneMap& map);
    void copyComponents(const CloneMap& map);
    SceneObject& instantiateTree(const SceneObject& original, SceneObject* parent,
                                 const std::pair<Vector3, Quaternion>* pose);
    void runPendingStarts();
    template <class Callback>
    void dispatch(const std::vector<Component*>& list, const char* what, Callback callback);
    bool resumeIfDue(RunningRoutine& routine);
    void registerWait(RoutineTask& task);
    void destroyNow(SceneObject& object);
    void purgeDestroyed();
    void setRoot(SceneObject& object, bool isRoot);

    Engine* engine_;
    std::string name_;
    bool dormant_ = false;
    bool closing_ = false;
    int suppressCallbacks_ = 0;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> components_;
    // The components whose class has each per-frame callback, in scene order: most have none.
    std::vector<Component*> updaters_, physicsSteppers_, lateUpdaters_;
    std::uint64_t nextSerial_ = 1;
    mutable ComponentLists componentLists_;
    std::vector<Component*> pendingStart_;
    std::vector<std::pair<Ref<SceneObject>, double>> delayedDestroys_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<ScheduledCall> scheduled_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    // Services are looked up many times a frame: by a number per type instead of hashing its name.
    static std::size_t nextServiceSlot();
    template <class T>
    static std::size_t serviceSlot() {
        static const std::size_t slot = nextServiceSlot();
        return slot;
    }

    std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services_;
    std::vector<SceneService*> serviceOrder_;
    std::vector<SceneService*> bySlot_;
};

}  // namespace engine
