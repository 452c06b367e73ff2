/*
 * Registers the light's fields for content and keeps its scene's light list in step with enabling
 * and disabling.
 */
#include "engine/render/Light.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

LANEWAY_COMPONENT(Light) {
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("shadows", &Light::shadows);
}

Vector3 Light::towardsLight() const {
    // Light travels along forward, so the negated direction points back at it.
    return -normalized(transform().renderLocalToWorld().multiplyVector(Vector3::forward()));
}

void Light::onEnable() { renderWorld(scene()).lights.add(*this); }
void Light::onDisable() { renderWorld(scene()).lights.remove(*this); }

}  // namespace engine
