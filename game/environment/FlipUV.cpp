#include "game/environment/FlipUV.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"

LANEWAY_COMPONENT(FlipUV) {
    t.field("_material", &FlipUV::_material);
    t.field("_camera", &FlipUV::_camera);
}

// Without an authored camera the mirror is the camera on the component's own object.
void FlipUV::onEnable() {
    if (!_camera) _camera = object().getComponent<engine::Camera>();
    if (_camera) _camera->mirrored = true;
}

void FlipUV::onDisable() {
    if (_camera) _camera->mirrored = false;
}
