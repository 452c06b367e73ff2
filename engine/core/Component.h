#pragma once
// Base of every behaviour attached to a scene object. The engine calls the virtual callbacks.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Argument.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Scene;
class Engine;
class Transform;
class Time;
class Collider;
struct Collision;
struct TypeInfo;
struct ReadContext;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& object() const { return *object_; }
    // Kept beside the object: every frame callback reaches for it.
    Transform& transform() const { return *transform_; }
    Scene& scene() const;
    Engine& engine() const;
    const Time& time() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    bool isPendingDestroy() const { return pendingDestroy_; }
    bool hasStarted() const { return started_; }
    // Rises with every component a scene takes in: the scene's order of components.
    std::uint64_t serial() const { return serial_; }

    // The registered type of this component (name, fields, operations).
    const TypeInfo& typeInfo() const;

    // Calls a registered operation of this component by name; false when it has none of that name.
    bool invoke(std::string_view operation, const Argument& argument = {});

    // Scheduled calls of this component's own operations, on scaled time.
    void schedule(std::string_view operation, float delay);
    void scheduleRepeating(std::string_view operation, float delay, float interval);
    void cancel(std::string_view operation);
    void cancelAll();
    bool isScheduled(std::string_view operation) const;

    // Stepwise routines, owned by this component; stopped when it is destroyed or its object deactivated.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Called by the content loader once the authored fields are read: fails the load (context.fail)
    // on a value this component cannot work with. The context names the file, object and component.
    virtual void checkAuthored(const ReadContext&) const {}

    // Callbacks. Created runs once when the object is first active; start once before the first update.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onPhysicsStep() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}

private:
    friend class SceneObject;
    friend class Scene;
    // Lifecycle steps, driven by the scene and the object.
    void deliverCreate();
    void deliverEnable();
    void deliverDisable();
    void deliverStart();
    void deliverDestroy();

    SceneObject* object_ = nullptr;
    Transform* transform_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // the enabled callback was delivered and the disabled one not yet
    bool started_ = false;
    bool pendingDestroy_ = false;
};

}  // namespace engine
