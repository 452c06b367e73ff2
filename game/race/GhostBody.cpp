#include "game/race/GhostBody.h"

#include <map>

#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/Vel_BrakeLight.h"
#include "game/vehicle/Vel_CarController.h"

using engine::Material;
using engine::MeshRenderer;
using engine::SceneObject;

namespace {
using Copies = std::map<const SceneObject*, SceneObject*>;

// One see-through twin per material, kept in the store so every ghost shares it.
std::string ghostMaterial(const engine::Resource<Material>& original) {
    const std::string name = original.name() + " (Ghost)";
    if (engine::resources().contains<Material>(name)) return name;
    const auto source = original.get();
    auto twin = source ? source->clone(name) : std::make_shared<Material>(name);
    twin->color.a *= GhostBody::kOpacity;
    engine::resources().add<Material>(name, twin);
    return name;
}

void copyLook(const MeshRenderer& from, SceneObject& to) {
    auto& renderer = to.addComponent<MeshRenderer>();
    renderer.parts = from.parts;
    renderer.mesh = from.mesh;
    for (const auto& material : from.materials) renderer.materials.emplace_back(ghostMaterial(material));
    renderer.castShadows = false;
}

bool showsAnything(const SceneObject& object) { return !object.getComponentsInChildren<MeshRenderer>().empty(); }

void copyVisible(engine::Scene& scene, const SceneObject& from, SceneObject* parent, Copies& copies) {
    SceneObject& to = scene.createObject(from.name(), parent);
    to.transform().setLocalPosition(from.transform().localPosition());
    to.transform().setLocalRotation(from.transform().localRotation());
    to.transform().setLocalScale(from.transform().localScale());
    copies[&from] = &to;
    if (const auto* renderer = from.getComponent<MeshRenderer>(); renderer && renderer->enabled()) copyLook(*renderer, to);
    for (const SceneObject* child : from.children())
        if (child->activeSelf() && showsAnything(*child)) copyVisible(scene, *child, &to, copies);
}

SceneObject* copyOf(const Copies& copies, const SceneObject* original) {
    const auto found = copies.find(original);
    return found == copies.end() ? nullptr : found->second;
}

void findBrakeLight(const SceneObject& car, const Copies& copies, GhostBody& body) {
    const auto light = car.getComponentsInChildren<Vel_BrakeLight>(true);
    if (light.empty() || !light[0]->meshRendObject) return;
    const SceneObject* holder = copyOf(copies, light[0]->meshRendObject.get());
    const auto* renderer = holder ? holder->getComponent<MeshRenderer>() : nullptr;
    const int index = light[0]->materialIndex;
    if (!renderer || index < 0 || index >= static_cast<int>(renderer->materials.size())) return;
    body.brakeLight = renderer->materials[index].get();
    body.brakeOnColor = light[0]->_colorBrakeOn;
    if (body.brakeLight) body.brakeLight->enableKeyword("_EMISSION");
}
}  // namespace

GhostBody buildGhostBody(engine::Scene& scene, const engine::ObjectTemplate& car) {
    Copies copies;
    GhostBody body;
    copyVisible(scene, car.root(), nullptr, copies);
    body.root = copies[&car.root()];
    body.root->setName("Ghost Car");
    if (const auto* controller = car.root().getComponent<Vel_CarController>()) {
        for (std::size_t w = 0; w < body.wheels.size(); ++w) {
            body.wheels[w] = copyOf(copies, controller->m_WheelMeshes[w].get());
            if (body.wheels[w]) body.wheelRestRotation[w] = body.wheels[w]->transform().localRotation();
        }
    }
    findBrakeLight(car.root(), copies, body);
    return body;
}
