/*
 * Picks the object that receives a pointer event and delivers the event to its handlers.
 */
#include "engine/ui/PointerTargets.h"

#include <vector>

namespace engine {
namespace {
// PointerHandler is a separate base beside Component, so a dynamic_cast is needed to get from one
// to the other.
bool hasHandler(const SceneObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}
}  // namespace

SceneObject* pointerHandlerObject(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent())
        if (hasHandler(*o)) return o;
    return nullptr;
}

void forEachPointerHandler(SceneObject& object, const std::function<void(PointerHandler&)>& call) {
    // Gathered as Refs before the first call, so a handler that adds or removes components doesn't
    // upset the iteration.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object.components())
        if (dynamic_cast<PointerHandler*>(c.get())) handlers.emplace_back(c.get());
    for (const Ref<Component>& h : handlers)
        if (h && h->isActiveAndEnabled()) call(*dynamic_cast<PointerHandler*>(h.get()));
}

}  // namespace engine
