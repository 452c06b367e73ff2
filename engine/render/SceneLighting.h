#pragma once
// Authors a scene's render settings: when created it copies its settings into the scene's
// RenderSettings, which code may change later (weather).
//
// Registered as "SceneLighting": settings {skyMaterial, ambientSkyColor, ambientEquatorColor,
// ambientGroundColor, fog, fogColor, fogStart, fogEnd}.
#include "engine/core/Component.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class SceneLighting : public Component {
public:
    RenderSettings settings;
    void onCreate() override;
};

}  // namespace engine
