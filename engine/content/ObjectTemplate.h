#pragma once
// A stored object tree that is copied into scenes at run time (cars, sounds, traffic).
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class ObjectTemplate {
public:
    // The prototype lives in a scene of its own that never runs.
    ObjectTemplate(std::string name, std::unique_ptr<Scene> prototypes, SceneObject& root)
        : name_(std::move(name)), prototypes_(std::move(prototypes)), root_(&root) {}

    const std::string& name() const { return name_; }
    const SceneObject& root() const { return *root_; }
    SceneObject& root() { return *root_; }

    // Copies the tree into the scene; its components are created at once when the copy is active.
    SceneObject& instantiate(Scene& scene, SceneObject* parent = nullptr) const {
        return scene.instantiate(*root_, parent);
    }
    SceneObject& instantiate(Scene& scene, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const {
        return scene.instantiate(*root_, position, rotation, parent);
    }

private:
    std::string name_;
    std::unique_ptr<Scene> prototypes_;
    SceneObject* root_;
};

}  // namespace engine
