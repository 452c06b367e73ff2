#pragma once
// Builds scene objects from the JSON object trees of scene and template documents, checking every
// key and value, and then points the authored references at the objects they name.
//
// An object:  {"name": "Car", "tag": "Player", "layer": "Default", "active": true,
//              "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//              "template": "Some Template",            // optional: start from a copy of a template
//              "components": [{"type": "Wheel", "enabled": true, "radius": 0.34}],
//              "overrides": [{"path": "Body", "type": "Renderer", "fields": {...}}],  // template only
//              "children": [ ... ]}
// A reference field holds the path of an object from the document's roots: "Car/Body/Wheel FL".
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"

namespace engine {

class DocumentBuilder {
public:
    DocumentBuilder(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

    // Builds one object tree under parent (nullptr: a root). Throws ContentError on any fault.
    SceneObject& buildObject(const Json& description, SceneObject* parent = nullptr);
    // Reads the authored fields of a component from a JSON object (all keys but "type" and "enabled").
    void readComponentFields(Component& component, const Json& description, const std::string& objectPath);
    // Points every reference read so far at its object; throws on a path that names nothing.
    void resolveReferences();

    Scene& scene() const { return scene_; }
    const std::string& file() const { return file_; }

private:
    SceneObject& createBase(const Json& description, SceneObject* parent, const std::string& path);
    void applyObjectKeys(SceneObject& object, const Json& description, const std::string& path);
    void addComponent(SceneObject& object, const Json& description, const std::string& path);
    void applyOverrides(SceneObject& instance, const Json& overrides, const std::string& path);
    ReadContext context(const std::string& objectPath, const std::string& field = {});

    Scene& scene_;
    std::string file_;
    std::vector<ReadContext::PendingReference> references_;
};

}  // namespace engine
