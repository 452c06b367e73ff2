/*
 * Keeps the parent and child links, active state and components of a scene object consistent, and
 * tells components when their activity changes. Both setActive and setParent compare
 * activeInHierarchy before and after the change and pass a difference to propagateActivation,
 * which walks down the subtree. attach does the same job for a single new component. The scene
 * holds the list of roots, hears of structure changes and can suppress the callbacks while objects
 * are being built.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::uint64_t SceneObject::treeVersion() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->treeVersion_;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    scene_->noteStructureChange(*this);
    // Under an inactive parent both readings are false, so flipping the own flag triggers no
    // callbacks.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !scene_->callbacksSuppressed()) propagateActivation(nowActive);
}

void SceneObject::propagateActivation(bool becameActive) {
    // Indexing with a fresh size on each pass tolerates callbacks that add components, which could
    // invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.pendingDestroy_) continue;
        if (becameActive) {
            if (!c.created_) c.deliverCreate();
            // A created callback may have deactivated the object again.
            if (!activeInHierarchy()) return;
            c.deliverEnable();
        } else {
            c.deliverDisable();
            scene_->stopRoutines(c);
        }
    }
    auto children = children_;  // callbacks may re-parent children
    // A child whose own flag is off was inactive before and stays so, hence no callback. The last
    // test ends the walk once a callback has flipped this object's state back.
    for (SceneObject* child : children)
        if (child->parent_ == this && child->activeSelf_ && !child->pendingDestroy_ &&
            activeInHierarchy() == becameActive)
            child->propagateActivation(becameActive);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->isDescendantOf(*this))) {
        log::error("cannot make \"" + name_ + "\" a child of its own descendant \"" + parent->name_ + "\"");
        return;
    }
    // The world pose depends on the old parent, so it must be read before detaching.
    Vector3 worldPosition = transform_.position();
    Quaternion worldRotation = transform_.rotation();
    Vector3 worldScale = transform_.lossyScale();
    bool wasActive = activeInHierarchy();
    scene_->noteStructureChange(*this);  // the tree it leaves

    detachFromParent();
    // A pose version is the sum of the steps up to the root, so changing parent would shift it.
    // With version 7 and a new parent at 10, the own step becomes 7 - 10, wrapping unsigned, and
    // the sum stays 7. The pose change below then raises it, so a version read earlier no longer
    // matches.
    const std::uint32_t version = transform_.poseVersion();
    parent_ = parent;
    transform_.keepPoseVersion(version);
    if (parent) parent->children_.push_back(this);
    else scene_->setRoot(*this, true);
    scene_->noteStructureChange(*this);  // the tree it joins

    if (keepWorldPose) {
        transform_.setPositionAndRotation(worldPosition, worldRotation);
        Vector3 parentScale = parent ? parent->transform().lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale leaves the
        // world value as it is.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                  divide(worldScale.z, parentScale.z)});
    } else {
        // The local values stay, but the cached world matrices of the subtree are stale under the
        // new parent.
        transform_.markDirty();
    }
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !scene_->callbacksSuppressed()) propagateActivation(nowActive);
}

// Leaves the object neither a child nor a root; the caller must link it again.
void SceneObject::detachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        const std::uint32_t version = transform_.poseVersion();
        parent_ = nullptr;
        transform_.keepPoseVersion(version);
    } else {
        scene_->setRoot(*this, false);
    }
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

// Each part is matched against direct children, and the first match is taken without backtracking.
// An empty path returns this object.
SceneObject* SceneObject::findChild(std::string_view pathOrName) const {
    const SceneObject* current = this;
    while (!pathOrName.empty()) {
        auto slash = pathOrName.find('/');
        std::string_view part = pathOrName.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* c : current->children_)
            if (c->name_ == part && !c->pendingDestroy_) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        pathOrName = slash == std::string_view::npos ? std::string_view() : pathOrName.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// Starts at the parent, so an object does not count as its own descendant.
bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    c.transform_ = &transform_;
    c.typeInfo_ = TypeRegistry::instance().find(typeid(c));
    components_.push_back(std::move(component));
    // The links above are set first, so the scene and the callbacks get a component that knows its
    // object.
    scene_->registerComponent(c);
    if (!scene_->callbacksSuppressed() && activeInHierarchy()) {
        c.deliverCreate();
        // The create callback may have deactivated the object.
        if (activeInHierarchy()) c.deliverEnable();
    }
    return c;
}

Component* SceneObject::getComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_) {
        if (c->pendingDestroy_) continue;
        const TypeInfo* info = c->typeInfo_;
        // Climbing the base types lets a base class name find a derived component.
        for (; info; info = info->base())
            if (info->name == typeName) return c.get();
    }
    return nullptr;
}

void SceneObject::sendMessage(std::string_view operation, const Argument& argument) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.pendingDestroy_) c.invoke(operation, argument);
    }
}

}  // namespace engine
