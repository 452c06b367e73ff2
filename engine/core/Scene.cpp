/*
 * Owns the object tree and drives its components: starts, frame passes, scheduled calls, routines
 * and destruction. Destroying takes two steps: destroy() marks and queues, then runEndOfFrame()
 * delivers the callbacks and purges, so the raw pointers in the component lists stay usable while
 * a pass runs. Copying a tree also takes two steps, first the objects and then the field values,
 * with callbacks held back until both are done. A callback that throws a std::exception is logged
 * and the rest of the frame continues.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

struct Scene::ScheduledCall {
    Ref<Component> owner;
    // Used for comparison, not access: it still identifies the owner once the Ref above reads as
    // null.
    const Component* ownerAddress;
    std::string operation;
    // Absolute scaled time, not a delay; runScheduled() moves it on by the interval for repeating
    // calls.
    double due;
    double interval;  // negative: once
    bool cancelled = false;
};

struct Scene::RunningRoutine {
    Ref<Component> owner;
    const Component* ownerAddress;
    std::shared_ptr<RoutineTask> task;
    Routine::Handle root;
    ~RunningRoutine() {
        // Routine objects held in the root's coroutine frame are destroyed along with it.
        if (root) root.destroy();
    }
};

namespace {
// Frame times are floats: a wait of 0.1 s after five 0.02 s frames must be due, not a hair short.
constexpr double kTimeTolerance = 1e-5;

void reportFailure(const Component& c, const char* what, const std::exception& e) {
    log::error(std::string(what) + " of " + c.typeInfo().name + " on \"" + c.object().path() + "\" failed: " + e.what());
}

// A failing callback is reported and the frame goes on, like every other component failure.
template <class F>
void guarded(const Component& c, const char* what, F&& f) {
    // Exceptions not derived from std::exception are not caught here and reach the caller.
    try {
        f();
    } catch (const std::exception& e) {
        reportFailure(c, what, e);
    }
}
}  // namespace

Scene::Scene(Engine* engine, std::string name) : engine_(engine), name_(std::move(name)) {
    if (!engine_) dormant_ = true;
}

Scene::~Scene() { close(); }

SceneObject& Scene::makeObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    object.parent_ = parent;
    object.transform().keepPoseVersion(0);
    if (parent) parent->children_.push_back(&object);
    else roots_.push_back(&object);
    // Must follow the linking above, because the change is recorded on the root found by climbing
    // parent_.
    noteStructureChange(object);
    return object;
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) { return makeObject(std::move(name), parent); }

// Safe to repeat: adding a root that is listed or removing one that is not changes nothing.
void Scene::setRoot(SceneObject& object, bool isRoot) {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (isRoot && it == roots_.end()) roots_.push_back(&object);
    if (!isRoot && it != roots_.end()) roots_.erase(it);
}

void Scene::activateDormant() {
    dormant_ = false;
    // Activation may run callbacks that add or remove roots, so the loop walks a copy of the list.
    auto roots = roots_;
    for (SceneObject* root : roots)
        if (root->activeSelf() && root->isAlive()) root->propagateActivation(true);
}

// Builds the objects and empty components depth first and records each original with its copy in
// the map. Field values wait for copyComponents(), since a field may refer to a part of the tree
// that has no copy yet.
SceneObject& Scene::copyTree(const SceneObject& original, SceneObject* parent, CloneMap& map) {
    SceneObject& copy = makeObject(original.name(), parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.setLocalPosition(original.transform_.localPosition());
    copy.transform_.setLocalRotation(original.transform_.localRotation());
    copy.transform_.setLocalScale(original.transform_.localScale());
    map.objects[&original] = &copy;
    for (const auto& component : original.components_) {
        if (component->pendingDestroy_) continue;
        const TypeInfo& info = component->typeInfo();
        // A type without a factory loses just this component; the rest of the tree is still
        // copied.
        if (!info.create) {
            log::error("cannot copy a component of type " + info.name + " on \"" + original.path() + "\"");
            continue;
        }
        Component& clone = copy.attach(info.create());
        clone.enabled_ = component->enabled_;
        map.components[component.get()] = &clone;
    }
    for (const SceneObject* child : original.children_)
        if (!child->pendingDestroy_) copyTree(*child, &copy, map);
    return copy;
}

void Scene::copyComponents(const CloneMap& map) {
    for (const auto& pair : map.components) {
        // Plain variables, not structured bindings: clang 14 cannot capture those in a lambda.
        const Component* original = pair.first;
        Component* clone = pair.second;
        // The map is complete by now, so a field's copy function can replace a reference into the
        // original tree with one to the matching copy.
        original->typeInfo().forEachField([&](const FieldInfo& field) {
            if (field.copy) field.copy(erased(*original), erased(*clone), map);
        });
    }
}

SceneObject& Scene::instantiate(const SceneObject& original, SceneObject* parent) {
    return instantiateTree(original, parent, nullptr);
}

SceneObject& Scene::instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    std::pair<Vector3, Quaternion> pose{position, rotation};
    return instantiateTree(original, parent, &pose);
}

SceneObject& Scene::instantiateTree(const SceneObject& original, SceneObject* parent,
                                    const std::pair<Vector3, Quaternion>* pose) {
    // A counter rather than a flag, so that a nested suppression does not end the outer one.
    ++suppressCallbacks_;
    CloneMap map;
    SceneObject& root = copyTree(original, parent, map);
    copyComponents(map);
    root.setName(original.name() + "(Clone)");
    if (pose) root.transform().setPositionAndRotation(pose->first, pose->second);
    --suppressCallbacks_;
    // Activation comes last, so callbacks see the copy with its fields, name and pose in place. A
    // copy under an inactive parent is not activated here.
    if (!callbacksSuppressed() && root.activeInHierarchy()) root.propagateActivation(true);
    return root;
}

// The version is kept on the root alone, so a change anywhere in a tree shows up in one number.
void Scene::noteStructureChange(SceneObject& at) {
    SceneObject* root = &at;
    while (root->parent_) root = root->parent_;
    ++root->treeVersion_;
}

void Scene::destroy(SceneObject& object, float delay) {
    if (object.pendingDestroy_) return;
    if (delay > 0) {
        // The object is not marked yet, so find() still returns it until the delay has passed in
        // scaled time and runEndOfFrame() queues it.
        delayedDestroys_.emplace_back(Ref<SceneObject>(object), engine_->time().time() + delay);
        return;
    }
    // The mark hides the object from lookups at once and keeps it from being queued twice, while
    // its memory stays valid until the purge.
    object.pendingDestroy_ = true;
    noteStructureChange(object);
    destroyQueue_.push_back(&object);
}

void Scene::destroy(Component& component) {
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    noteStructureChange(component.object());
    componentDestroyQueue_.push_back(&component);
}

// Returns the first match in creation order and skips inactive objects, unlike findByPath(), which
// does not check whether the root is active.
SceneObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name_ == name && !o->pendingDestroy_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->tag_ == tag && !o->pendingDestroy_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects_)
        if (o->tag_ == tag && !o->pendingDestroy_ && o->activeInHierarchy()) found.push_back(o.get());
    return found;
}

SceneObject* Scene::findByPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : roots_) {
        if (root->name_ != rootName || root->pendingDestroy_) continue;
        if (slash == std::string_view::npos) return root;
        // For "A/B/C" the root is "A" and findChild() gets "B/C". If that fails, the search goes
        // on with the next root of the same name.
        if (SceneObject* found = root->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Visits a parent before its children, including inactive objects and those waiting for
// destruction. The lists are walked directly, so the visitor must not change the roots or the
// children of an ancestor of the visited object.
void Scene::forEachObject(const std::function<void(SceneObject&)>& visit) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        visit(o);
        for (SceneObject* c : o.children_) walk(*c);
    };
    for (SceneObject* root : roots_) walk(*root);
}

void Scene::runPendingStarts() {
    // Starts may create components that need starting too.
    for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
        // The batch is moved out because a start may append to pendingStart_ during the loop.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        // The state is checked right before the call, as an earlier start in the batch may have
        // changed it.
        for (Component* c : batch)
            if (!c->pendingDestroy_ && !c->started_ && c->live_) guarded(*c, "start", [c] { c->deliverStart(); });
    }
}

void Scene::registerComponent(Component& component) {
    component.serial_ = nextSerial_++;
    components_.push_back(&component);
    const TypeInfo::FrameCallbacks& has = component.typeInfo().callbacks;
    // Sorting components by the callbacks of their type lets each pass skip those that have
    // nothing to run.
    if (has.update) updaters_.push_back(&component);
    if (has.physicsStep) physicsSteppers_.push_back(&component);
    if (has.lateUpdate) lateUpdaters_.push_back(&component);
}

// The pass is guarded as a whole, not call by call (the pass costs less so): a failing callback is
// reported and the pass goes on with the next component.
template <class Callback>
void Scene::dispatch(const std::vector<Component*>& list, const char* what, Callback callback) {
    runPendingStarts();
    // Components that join during the pass wait for the next one.
    const std::size_t n = list.size();
    // Declared outside the try so that it still names the failing component in the handler.
    std::size_t i = 0;
    while (i < n) {
        try {
            for (; i < n; ++i) {
                Component* c = list[i];
                if (c->live_ && c->started_) callback(*c);
            }
        } catch (const std::exception& e) {
            reportFailure(*list[i], what, e);
            // Step past the failed component, or the loop would call it again. If item 2 of 5
            // throws, it is reported and the pass resumes at item 3.
            ++i;
        }
    }
}

void Scene::runPhysicsStep(float fixedDeltaTime) {
    dispatch(physicsSteppers_, "physics step", [](Component& c) { c.onPhysicsStep(); });
    // The size is read anew each time, so a service added during the loop is stepped in the same
    // round.
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->physicsStep(fixedDeltaTime);
}

void Scene::runUpdate() {
    dispatch(updaters_, "frame update", [](Component& c) { c.onUpdate(); });
}

void Scene::runLateUpdate() {
    dispatch(lateUpdaters_, "late update", [](Component& c) { c.onLateUpdate(); });
}

void Scene::runLateServices() {
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->lateFrame();
}

void Scene::schedule(Component& owner, std::string_view operation, double delay, double interval) {
    scheduled_.push_back({Ref<Component>(owner), &owner, std::string(operation), engine_->time().time() + delay, interval});
}

// Only flags the entries. runScheduled() erases them after its loop, so an operation may cancel
// calls, even its own, while the list is being run.
void Scene::cancel(const Component& owner, std::string_view operation) {
    for (auto& call : scheduled_)
        if (call.ownerAddress == &owner && call.operation == operation) call.cancelled = true;
}

void Scene::cancelAll(const Component& owner) {
    for (auto& call : scheduled_)
        if (call.ownerAddress == &owner) call.cancelled = true;
}

// A one-time call is flagged before it is invoked, so an operation that asks about itself gets
// false and can schedule itself again.
bool Scene::isScheduled(const Component& owner, std::string_view operation) const {
    return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const ScheduledCall& call) {
        return !call.cancelled && call.ownerAddress == &owner && call.operation == operation && call.owner;
    });
}

void Scene::runScheduled() {
    const double now = engine_->time().time() + kTimeTolerance;
    // Calls scheduled by these calls wait for the next frame.
    for (std::size_t i = 0, n = scheduled_.size(); i < n; ++i) {
        // Repeats a call for the intervals a long frame skipped: with an interval of 0.1 and a due
        // time of 0.1, a frame at 0.35 runs it for 0.1, 0.2 and 0.3 and leaves it due at 0.4. More
        // than 64 repeats carry over to the next frame.
        for (int catchUp = 0; catchUp < 64; ++catchUp) {
            // Looked up again on every repeat, because the invoked operation may schedule calls
            // and so reallocate the vector. The name is copied below for the same reason.
            ScheduledCall& call = scheduled_[i];
            if (call.cancelled || !call.owner || call.due > now) break;
            if (call.interval < 0) call.cancelled = true;
            else call.due += std::max(call.interval, 1e-4);
            Component& owner = *call.owner;
            std::string operation = call.operation;
            guarded(owner, "scheduled call", [&] {
                if (!owner.invoke(operation)) log::error(owner.typeInfo().name + " has no operation \"" + operation + "\" to call");
            });
        }
    }
    std::erase_if(scheduled_, [](const ScheduledCall& call) { return call.cancelled || !call.owner; });

    // Routines are held by pointer, so the one being resumed stays in place when it starts others
    // and the vector grows.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) resumeIfDue(*routines_[i]);
    std::erase_if(routines_, [](const std::unique_ptr<RunningRoutine>& r) { return !r->root || !r->owner; });
}

// Turns a relative wait into a deadline: seconds(0.5f) registered at time 2.0 becomes 2.5. The
// flag prevents the time from being added twice; WaitAwaiter clears it for each new wait.
void Scene::registerWait(RoutineTask& task) {
    if (task.waitRegistered) return;
    task.waitRegistered = true;
    task.registeredFrame = engine_->time().frameCount();
    if (task.wait.kind == Wait::Kind::ScaledSeconds) task.wait.seconds += engine_->time().time();
    if (task.wait.kind == Wait::Kind::RealSeconds) task.wait.seconds += engine_->time().unscaledTime();
}

bool Scene::resumeIfDue(RunningRoutine& routine) {
    if (!routine.root || !routine.owner) return false;
    RoutineTask& task = *routine.task;
    const Time& t = engine_->time();
    bool due = false;
    switch (task.wait.kind) {
    // Strictly later than the registered frame, so a routine cannot pass two frame waits within
    // one frame.
    case Wait::Kind::Frame: due = t.frameCount() > task.registeredFrame; break;
    case Wait::Kind::ScaledSeconds: due = t.time() + kTimeTolerance >= task.wait.seconds; break;
    case Wait::Kind::RealSeconds: due = t.unscaledTime() + kTimeTolerance >= task.wait.seconds; break;
    // A condition that throws a std::exception leaves due false, so it is reported and asked again
    // on the next pass.
    case Wait::Kind::Condition: guarded(*routine.owner, "routine condition", [&] { due = task.wait.condition(); }); break;
    }
    if (!due) return false;
    guarded(*routine.owner, "routine", [&] {
        try {
            task.current.resume();
        } catch (...) {
            // An exception in a nested routine comes straight out of resume() and leaves the root
            // suspended, not done. The flag is what ends the whole chain in that case.
            task.finished = true;
            throw;
        }
    });
    if (task.finished || routine.root.done()) {
        routine.root.destroy();
        routine.root = {};
    } else {
        registerWait(task);
    }
    return true;
}

void Scene::startRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return;
    auto running = std::make_unique<RunningRoutine>();
    running->owner = Ref<Component>(owner);
    running->ownerAddress = &owner;
    running->task = std::make_shared<RoutineTask>();
    running->root = routine.release();
    // Must be set before the first resume: the awaiters reach the shared task through the promise.
    running->root.promise().task = running->task;
    running->task->current = running->root;
    // A routine runs at once up to its first wait.
    running->task->wait.kind = Wait::Kind::Condition;
    running->task->wait.condition = [] { return true; };
    resumeIfDue(*running);
    // A routine that ended without waiting has no root left and is not stored.
    if (running->root) routines_.push_back(std::move(running));
}

// Matches by address because the owner's Ref may already be null during its destruction. Entries
// stay in the list with an empty root, since runScheduled() may be looping over it, and are erased
// later.
void Scene::stopRoutines(const Component& owner) {
    for (auto& r : routines_)
        if (r->ownerAddress == &owner && r->root) {
            r->root.destroy();
            r->root = {};
        }
}

void Scene::destroyNow(SceneObject& object) {
    if (!object.isAlive()) return;
    // Deactivation is propagated first, while the tree is still linked and its objects are alive.
    if (object.activeInHierarchy() && !callbacksSuppressed()) object.propagateActivation(false);
    std::function<void(SceneObject&)> destroyTree = [&](SceneObject& o) {
        o.pendingDestroy_ = true;
        // Children go before the components of their parent, so a parent's destroyed callback runs
        // after those below it.
        for (SceneObject* child : o.children_) destroyTree(*child);
        for (auto& c : o.components_) {
            c->pendingDestroy_ = true;
            if (c->isAlive()) guarded(*c, "destroyed callback", [&c] { c->deliverDestroy(); });
        }
        o.markDestroyed();
    };
    // Has to precede the detaching, so that the change is noted on the root of the tree the object
    // leaves.
    noteStructureChange(object);
    destroyTree(object);
    object.detachFromParent();
}

void Scene::purgeDestroyed() {
    // The lists of bare pointers are filtered first, because isAlive() reads the component, which
    // the erasures further down free.
    for (auto* list : {&components_, &updaters_, &physicsSteppers_, &lateUpdaters_})
        std::erase_if(*list, [](Component* c) { return !c->isAlive(); });
    std::erase_if(pendingStart_, [](Component* c) { return !c->isAlive(); });
    std::erase_if(scheduled_, [](const ScheduledCall& call) { return !call.owner; });
    std::erase_if(routines_, [](const std::unique_ptr<RunningRoutine>& r) { return !r->owner; });
    for (auto& o : objects_) {
        // Components of a dead object need no separate step; they are freed with it below.
        if (!o->isAlive()) continue;
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->isAlive(); });
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o->isAlive(); });
}

void Scene::runEndOfFrame() {
    const double now = engine_->time().time() + kTimeTolerance;
    // Due objects are queued here and destroyed in the loop below, within this same call.
    for (auto& [object, due] : delayedDestroys_)
        if (object && due <= now) destroy(*object);
    std::erase_if(delayedDestroys_, [now](const auto& entry) { return !entry.first || entry.second <= now; });

    // Destroyed callbacks may destroy more; keep going until nothing is queued.
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;  // nothing to purge either
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Taking the queue as a batch lets callbacks queue further destructions, which the outer
        // loop picks up in its next round.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : components)
            if (c->isAlive()) guarded(*c, "destroyed callback", [c] { c->deliverDestroy(); });
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (SceneObject* o : objects) destroyNow(*o);
    }
    // Memory is freed only after both queues are empty, since they hold bare pointers.
    purgeDestroyed();
}

std::size_t Scene::nextServiceSlot() {
    // One counter for the whole process, so scenes share the numbering; being atomic, it gives
    // concurrent callers different slots.
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Scene::close() {
    // The destructor calls this too, so an explicit close beforehand must leave it nothing to do.
    if (closing_) return;
    closing_ = true;
    // Services hear of the closing while the objects still exist.
    for (SceneService* service : serviceOrder_) service->sceneClosing();
    // A copy, because destroyNow() detaches objects while the loop runs.
    auto roots = roots_;
    for (SceneObject* root : roots) destroyNow(*root);
    // Coroutine frames go before the purge, so the destructors of their locals run while the
    // component memory still exists.
    routines_.clear();
    purgeDestroyed();
    serviceOrder_.clear();
    bySlot_.clear();
    services_.clear();
}

}  // namespace engine
