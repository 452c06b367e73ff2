/*
 * Builds a display copy of a car and poses it from recorded samples. Copying the visible tree also
 * fills a map from each original object to its copy; wheels, nitro flame and brake light are then
 * found through that map, so the tree has to be copied first. Look decides between see-through
 * material twins and the car's own materials. The resulting GhostBody points into the scene and is
 * all that poseGhostBody needs afterwards.
 */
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
constexpr std::size_t kSteeredWheels = 2;  // the front pair

// A twin of a material under its own name, kept in the store so every body asking for that name shares it.
std::string twinMaterial(const engine::Resource<Material>& original, const std::string& name, float opacity) {
    // The first request for a name decides the twin; later ones get it as it is, whatever opacity
    // they pass.
    if (engine::resources().contains<Material>(name)) return name;
    const auto source = original.get();
    // An original that yields no material still gets a plain one, so the returned name is always
    // in the store.
    auto twin = source ? source->clone(name) : std::make_shared<Material>(name);
    // Scales the existing alpha instead of replacing it: 0.8 at opacity 0.45 becomes 0.36.
    twin->color.a *= opacity;
    engine::resources().add<Material>(name, twin);
    return name;
}

// How the copy is drawn: the ghost in see-through twins, a replay's car in the materials themselves.
struct Look {
    bool seeThrough = false;
    std::string owner;  // names the replay car's own brake light twin

    engine::Resource<Material> material(const engine::Resource<Material>& original) const {
        if (!seeThrough) return original;
        return engine::Resource<Material>(twinMaterial(original, original.name() + " (Ghost)", GhostBody::kOpacity));
    }
    // A ghost's slot already holds a twin from copyLook, so its name is returned unchanged. A
    // replay's slot still holds the car's own material, and lighting that would light the racing
    // car too. Car "Van" with material "Red" therefore gets "Red (Replay Van)" at full opacity.
    std::string brakeLightTwin(const engine::Resource<Material>& original) const {
        return seeThrough ? original.name() : twinMaterial(original, original.name() + " (Replay " + owner + ")", 1);
    }
};

void copyLook(const MeshRenderer& from, SceneObject& to, const Look& look) {
    auto& renderer = to.addComponent<MeshRenderer>();
    renderer.parts = from.parts;
    renderer.mesh = from.mesh;
    for (const auto& material : from.materials) renderer.materials.push_back(look.material(material));
    renderer.castShadows = !look.seeThrough;
}

bool showsAnything(const SceneObject& object) { return !object.getComponentsInChildren<MeshRenderer>().empty(); }

// Copies an object and then, recursively, its active children that have something to show. The
// starting object is copied without either test, so the body always has a root.
void copyVisible(engine::Scene& scene, const SceneObject& from, SceneObject* parent, Copies& copies, const Look& look) {
    SceneObject& to = scene.createObject(from.name(), parent);
    to.transform().setLocalPosition(from.transform().localPosition());
    to.transform().setLocalRotation(from.transform().localRotation());
    to.transform().setLocalScale(from.transform().localScale());
    // Objects without a drawn mesh are recorded too, since the flame's parent or a wheel may be
    // one of them.
    copies[&from] = &to;
    // A disabled renderer is left out, but its object stays as the parent that holds its children
    // in place.
    if (const auto* renderer = from.getComponent<MeshRenderer>(); renderer && renderer->enabled()) copyLook(*renderer, to, look);
    for (const SceneObject* child : from.children())
        if (child->activeSelf() && showsAnything(*child)) copyVisible(scene, *child, &to, copies, look);
}

// Gives null for an object that was not copied, which callers take to mean that the body lacks
// that part.
SceneObject* copyOf(const Copies& copies, const SceneObject* original) {
    const auto found = copies.find(original);
    return found == copies.end() ? nullptr : found->second;
}

void findBrakeLight(const SceneObject& car, const Copies& copies, const Look& look, GhostBody& body) {
    const auto light = car.getComponentsInChildren<Vel_BrakeLight>(true);
    // Only the first brake light found is used; without its mesh object the body has none.
    if (light.empty() || !light[0]->meshRendObject) return;
    const SceneObject* holder = copyOf(copies, light[0]->meshRendObject.get());
    auto* renderer = holder ? holder->getComponent<MeshRenderer>() : nullptr;
    const int index = light[0]->materialIndex;
    // The index comes from the car's component and is checked against the copied list: with three
    // materials only 0 to 2 pass.
    if (!renderer || index < 0 || index >= static_cast<int>(renderer->materials.size())) return;
    // A reference, so the assignment below changes the material that the copy is drawn with.
    auto& slot = renderer->materials[index];
    slot = engine::Resource<Material>(look.brakeLightTwin(slot));
    body.brakeLight = slot.get();
    body.brakeOnColor = light[0]->_colorBrakeOn;
    // Switched on once here, because poseGhostBody changes only the emission colour.
    if (body.brakeLight) body.brakeLight->enableKeyword("_EMISSION");
}

// The flame is switched off in the car until nitro fires, so it is copied apart from the visible parts.
void copyNitroFlame(engine::Scene& scene, const Vel_CarController& controller, const Copies& copies, GhostBody& body) {
    const SceneObject* flame = controller.nitroFX.get();
    SceneObject* parent = flame ? copyOf(copies, flame->parent()) : nullptr;
    // Without a copied parent the flame would have no place on the body, so it is left out.
    if (!parent) return;
    body.nitroFlame = &scene.instantiate(*flame, parent);
    body.nitroFlame->setActive(false);
}

GhostBody build(engine::Scene& scene, const SceneObject& car, const SceneObject& atRest, const Look& look) {
    Copies copies;
    GhostBody body;
    copyVisible(scene, car, nullptr, copies, look);
    body.root = copies[&car];
    const auto* controller = car.getComponent<Vel_CarController>();
    const auto* restController = atRest.getComponent<Vel_CarController>();
    if (controller) {
        for (std::size_t w = 0; w < body.wheels.size(); ++w) {
            body.wheels[w] = copyOf(copies, controller->m_WheelMeshes[w].get());
            const SceneObject* rest = restController ? restController->m_WheelMeshes[w].get() : nullptr;
            if (!body.wheels[w]) continue;
            // The racing car's wheels may be turned at this moment, so the template's rotation is
            // preferred as the base for posing. Falling back to the car's own wheel is possible
            // because a copied wheel proves that m_WheelMeshes[w] is not null.
            body.wheelRestRotation[w] = (rest ? *rest : *controller->m_WheelMeshes[w]).transform().localRotation();
        }
        copyNitroFlame(scene, *controller, copies, body);
    }
    findBrakeLight(car, copies, look, body);
    return body;
}
}  // namespace

GhostBody buildGhostBody(engine::Scene& scene, const engine::ObjectTemplate& car) {
    // The template is its own rest pose, so it is passed for both.
    GhostBody body = build(scene, car.root(), car.root(), Look{.seeThrough = true});
    body.root->setName("Ghost Car");
    return body;
}

GhostBody buildReplayBody(engine::Scene& scene, const SceneObject& car, const engine::ObjectTemplate* carTemplate) {
    GhostBody body = build(scene, car, carTemplate ? carTemplate->root() : car, Look{.owner = car.name()});
    body.root->setName("Replay " + car.name());
    return body;
}

// Each call sets the whole pose from the sample and the stored rest rotations, so samples may come
// in any order and no rotation builds up.
void poseGhostBody(GhostBody& body, const GhostSample& at) {
    body.root->transform().setPositionAndRotation(at.position, at.rotation);
    for (std::size_t w = 0; w < body.wheels.size(); ++w) {
        if (!body.wheels[w]) continue;
        const float steer = w < kSteeredWheels ? at.steer : 0.0f;
        // The rightmost rotation acts first: the wheel spins about its own axle, then the steering
        // turns that spinning wheel, and the rest rotation fits it to the car. In the other order,
        // the spin would tip the steering axis over.
        body.wheels[w]->transform().setLocalRotation(body.wheelRestRotation[w] * engine::Quaternion::euler(0, steer, 0) *
                                                     engine::Quaternion::euler(at.spin[w], 0, 0));
    }
    if (body.brakeLight)
        body.brakeLight->setColor("_EmissionColor", at.brake ? body.brakeOnColor : engine::Color::black());
    // Compared first, so setActive is called only when nitro starts or ends.
    if (body.nitroFlame && body.nitroFlame->activeSelf() != at.nitro) body.nitroFlame->setActive(at.nitro);
}
