/*
 * Walks a scene from its roots down and writes what it finds as nested JSON, without changing the
 * scene. dumpScene calls dumpObject for each root, which calls itself for the children and
 * dumpComponent for the components.
 */
#include "engine/content/SceneDump.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Layers.h"

namespace engine {

Json dumpComponent(const Component& component) {
    Json out = Json::object();
    out["type"] = component.typeInfo().name;
    out["enabled"] = component.enabled();
    // Fields share one JSON object with the two keys above, so a field called "type" or "enabled"
    // would overwrite them.
    component.typeInfo().forEachField([&](const FieldInfo& f) { out[f.name] = f.write(erased(component)); });
    return out;
}

Json dumpObject(const SceneObject& object) {
    const Transform& t = object.transform();
    Json out = Json::object();
    out["name"] = object.name();
    out["tag"] = object.tag();
    // A layer without a name is written as its number, so it is not lost.
    out["layer"] = layerName(object.layer()).empty() ? Json(object.layer()) : Json(layerName(object.layer()));
    out["active"] = object.activeSelf();
    // Position, rotation and scale are relative to the parent, as the nesting of the output
    // suggests.
    out["position"] = FieldCodec<Vector3>::write(t.localPosition());
    out["rotation"] = FieldCodec<Quaternion>::write(t.localRotation());
    out["scale"] = FieldCodec<Vector3>::write(t.localScale());
    Json components = Json::array();
    for (const auto& c : object.components())
        if (!c->isPendingDestroy()) components.push_back(dumpComponent(*c));
    out["components"] = components;
    Json children = Json::array();
    for (const SceneObject* child : object.children()) children.push_back(dumpObject(*child));
    out["children"] = children;
    return out;
}

Json dumpScene(const Scene& scene) {
    Json objects = Json::array();
    for (const SceneObject* root : scene.roots()) objects.push_back(dumpObject(*root));
    // Each inner pair starts with a string, so the library builds an object here and not an array.
    return Json{{"scene", scene.name()}, {"objects", objects}};
}

}  // namespace engine
