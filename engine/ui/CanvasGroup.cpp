/*
 * Answers whether a control may react by walking from its object up to the root. One enabled
 * blocking group is enough, so an interactable group further down cannot override it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_COMPONENT(CanvasGroup) {
    t.field("alpha", &CanvasGroup::alpha);
    t.field("interactable", &CanvasGroup::interactable);
    t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const CanvasGroup* group : o->getComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace engine
