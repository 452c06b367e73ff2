#pragma once
// Makes its camera draw a left-right mirrored picture, as a rear-view mirror shows it; the renderer
// flips the projection and the face winding of mirrored cameras.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

class FlipUV : public engine::Component {
public:
    engine::Resource<engine::Material> _material;
    engine::Ref<engine::Camera> _camera;

    void onEnable() override;
    void onDisable() override;
};
