/*
 * Works on components known only by registered names, using the type information they carry. Reads
 * and writes both go through fieldOf, so an unknown field throws before any value moves, and both
 * kinds of write refuse read-only fields. Each write also passes a context holding the object's
 * path and the field's name.
 */
#include "game/vehicle/RegisteredAccess.h"

#include <string>

#include "engine/core/Scene.h"

namespace {
const engine::FieldInfo& fieldOf(const engine::Component& component, std::string_view field) {
    const engine::FieldInfo* info = component.typeInfo().findField(field);
    if (!info) throw engine::ContentError(component.typeInfo().name + " has no field " + std::string(field));
    return *info;
}

engine::ReadContext contextFor(const engine::Component& component, std::string_view field) {
    engine::ReadContext context;
    context.objectPath = component.object().path();
    context.field = std::string(field);
    return context;
}
}  // namespace

engine::Component* findComponentNamed(engine::Scene& scene, std::string_view typeName) {
    engine::Component* found = nullptr;
    scene.forEachObject([&](engine::SceneObject& object) {
        // The callback cannot end the walk, so testing found first keeps a later match from
        // replacing the first one.
        if (found || !object.activeInHierarchy()) return;
        engine::Component* c = object.getComponentByTypeName(typeName);
        if (c && c->enabled()) found = c;
    });
    return found;
}

engine::Json readField(const engine::Component& component, std::string_view field) {
    // The field's own functions are named from the document's side: write turns the field into
    // JSON, read fills the field from JSON.
    return fieldOf(component, field).write(engine::erased(component));
}

void writeField(engine::Component& component, std::string_view field, const engine::Json& value) {
    const engine::FieldInfo& info = fieldOf(component, field);
    if (info.readOnly()) throw engine::ContentError(std::string(field) + " is read-only");
    engine::ReadContext context = contextFor(component, field);
    info.read(engine::erased(component), value, context);
}

void writeObjectField(engine::Component& component, std::string_view field, engine::SceneObject& target) {
    const engine::FieldInfo& info = fieldOf(component, field);
    if (info.readOnly()) throw engine::ContentError(std::string(field) + " is read-only");
    // Collects the references that reading the field leaves pending. The loop below assigns target
    // to them directly, so the object passed in is used without a search by its path. The list
    // must outlive the context that points to it.
    std::vector<engine::ReadContext::PendingReference> references;
    engine::ReadContext context = contextFor(component, field);
    context.references = &references;
    info.read(engine::erased(component), engine::Json(target.path()), context);
    for (auto& reference : references) reference.assign(&target, context);
}

void callOperation(engine::Component& component, std::string_view operation) {
    if (!component.invoke(operation))
        throw engine::ContentError(component.typeInfo().name + " has no operation " + std::string(operation));
}
