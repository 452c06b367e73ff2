/*
 * Registers the fields of RenderSettings by name and looks up the scene's RenderWorld service,
 * which holds those settings.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"

namespace engine {

LANEWAY_STRUCT(RenderSettings) {
    t.field("skyMaterial", &RenderSettings::skyMaterial);
    t.field("ambientSkyColor", &RenderSettings::ambientSkyColor);
    t.field("ambientEquatorColor", &RenderSettings::ambientEquatorColor);
    t.field("ambientGroundColor", &RenderSettings::ambientGroundColor);
    t.field("fog", &RenderSettings::fog);
    t.field("fogColor", &RenderSettings::fogColor);
    t.field("fogStart", &RenderSettings::fogStart);
    t.field("fogEnd", &RenderSettings::fogEnd);
}

RenderWorld& renderWorld(Scene& scene) { return scene.service<RenderWorld>(); }
// The reference points into the scene's own RenderWorld, so a change made through it shows in the
// next frame drawn.
RenderSettings& renderSettings(Scene& scene) { return renderWorld(scene).settings; }

}  // namespace engine
