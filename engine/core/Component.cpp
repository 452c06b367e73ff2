/*
 * Runs a component's life through the flags created_, live_ and started_, which decide whether
 * each callback may run. deliverCreate has to come before deliverEnable, which queues the start,
 * and deliverStart later runs onStart if the component is still live. Scheduling and routines are
 * passed on to the scene, so they need a component that is attached to an object.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
const Time& Component::time() const { return engine().time(); }
const std::string& Component::name() const { return object_->name(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is kept even when no callback may run now; deliverEnable reads it when it is next
    // called.
    if (!object_ || object_->scene().callbacksSuppressed() || !object_->activeInHierarchy()) return;
    if (enabled) deliverEnable();
    else deliverDisable();
}

const TypeInfo& Component::typeInfo() const {
    // Stands in when no type was set, so callers always get a valid reference.
    static const TypeInfo unregistered = [] {
        TypeInfo info;
        info.name = "(unregistered component)";
        return info;
    }();
    return typeInfo_ ? *typeInfo_ : unregistered;
}

bool Component::invoke(std::string_view operation, const Argument& argument) {
    const OperationInfo* op = typeInfo().findOperation(operation);
    if (!op) return false;
    op->call(this, argument);
    return true;
}

void Component::schedule(std::string_view operation, float delay) { scene().schedule(*this, operation, delay, -1); }
void Component::scheduleRepeating(std::string_view operation, float delay, float interval) {
    scene().schedule(*this, operation, delay, interval);
}
void Component::cancel(std::string_view operation) { scene().cancel(*this, operation); }
void Component::cancelAll() { scene().cancelAll(*this); }
bool Component::isScheduled(std::string_view operation) const { return scene().isScheduled(*this, operation); }
void Component::startRoutine(Routine routine) { scene().startRoutine(*this, std::move(routine)); }
void Component::stopAllRoutines() { scene().stopRoutines(*this); }

void Component::deliverCreate() {
    if (created_) return;
    // Set before the callback, so a nested call cannot run onCreate twice.
    created_ = true;
    onCreate();
}

void Component::deliverEnable() {
    if (live_ || !enabled_ || pendingDestroy_ || !created_ || !object_->activeInHierarchy()) return;
    // Set before onEnable, so that a setEnabled(false) inside it finds the component live and
    // delivers onDisable.
    live_ = true;
    object_->scene().componentLists_.enabled(*this);
    object_->scene().noteStructureChange(*object_);
    onEnable();
    // Queued even if onEnable has just disabled the component: deliverStart then does nothing,
    // started_ stays false, and the next enabling queues it again.
    if (!started_) object_->scene().queueStart(*this);
}

void Component::deliverDisable() {
    if (!live_) return;
    // Cleared first, so onDisable already sees isActiveAndEnabled() as false and a nested call
    // returns at once.
    live_ = false;
    object_->scene().componentLists_.disabled(*this);
    object_->scene().noteStructureChange(*object_);
    onDisable();
}

void Component::deliverStart() {
    // Also makes a second queued start harmless, as onStart runs once in a component's life.
    if (started_ || !live_) return;
    started_ = true;
    onStart();
}

void Component::deliverDestroy() {
    // A live component gets onDisable before onDestroy.
    deliverDisable();
    // A component whose onCreate never ran gets no onDestroy either.
    if (created_) onDestroy();
    markDestroyed();
}

}  // namespace engine
