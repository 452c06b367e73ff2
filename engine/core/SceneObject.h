#pragma once
// A node of the scene tree: name, tag, layer, active flag, parent, ordered children, transform, components.
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject : public Tracked {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& scene() const { return *scene_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Active flags. Deactivating runs the disabled callbacks of the subtree at once.
    bool activeSelf() const { return activeSelf_; }
    // Rises whenever objects come, go, move or change activity anywhere in this object's tree (from its
    // root down), or components in it are enabled or disabled: what is derived from the tree's shape,
    // such as a layout, is stale once it has moved.
    std::uint64_t treeVersion() const;
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool isPendingDestroy() const { return pendingDestroy_; }

    // Hierarchy. setParent(nullptr) makes the object a root of its scene.
    SceneObject* parent() const { return parent_; }
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;
    const std::vector<SceneObject*>& children() const { return children_; }
    int siblingIndex() const;
    // Finds a descendant by name or by a "A/B/C" path of names; inactive children included.
    SceneObject* findChild(std::string_view pathOrName) const;
    // Full path from the scene root, "Root/Child/Grandchild".
    std::string path() const;
    bool isDescendantOf(const SceneObject& ancestor) const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> component) { return attach(std::move(component)); }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isPendingDestroy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isPendingDestroy()) found.push_back(t);
        return found;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    Component* getComponentByTypeName(std::string_view typeName) const;

    // Calls the operation of that name on every component of this object that has one.
    void sendMessage(std::string_view operation, const Argument& argument = {});

private:
    friend class Scene;
    friend class Component;
    Component& attach(std::unique_ptr<Component> component);
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        auto mine = getComponents<T>();
        found.insert(found.end(), mine.begin(), mine.end());
        for (auto* c : children_) c->collectInChildren(found, includeInactive);
    }
    void detachFromParent();
    void propagateActivation(bool becameActive);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    std::uint64_t treeVersion_ = 0;  // kept on roots
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
};

}  // namespace engine
