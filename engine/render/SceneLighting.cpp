/*
 * Registers the settings field and, on creation, overwrites the scene's render settings with a
 * copy.
 */
#include "engine/render/SceneLighting.h"

#include "engine/core/FieldCodec.h"
#include "engine/render/RenderWorld.h"

namespace engine {

LANEWAY_COMPONENT(SceneLighting) { t.field("settings", &SceneLighting::settings); }

void SceneLighting::onCreate() { renderSettings(scene()) = settings; }

}  // namespace engine
