#pragma once
// The sun: a directional light shining along its object's forward axis. The first enabled light of
// a scene lights it and, at the quality levels that have them, casts its shadows.
//
// Registered as "Light": color, intensity, shadows (bool).
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderList.h"

namespace engine {

class Light : public Component, public RenderListEntry {
public:
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 0.85f;
    bool shadows = true;

    // Unit vector from the lit surface towards the light.
    Vector3 towardsLight() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
