#pragma once
// A view of the scene. Every enabled camera draws, lowest depth first, into its viewport rectangle
// (fractions of the screen, origin bottom left). The main camera is the one tagged "MainCamera".
// A mirrored camera flips left and right (rear-view mirrors) with the face culling flipped to match.
//
// Registered as "Camera": fieldOfView (vertical degrees), nearClip, farClip, depth, viewportPosition,
// viewportSize, clear (Sky, SolidColor, DepthOnly, Nothing), backgroundColor, cullingMask (layer bits,
// -1 for all), mirrored.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderList.h"

namespace engine {

class Scene;

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

class Camera : public Component, public RenderListEntry {
public:
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    Vector2 viewportPosition{0, 0};
    Vector2 viewportSize{1, 1};
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = -1;
    bool mirrored = false;

    // The enabled camera tagged "MainCamera" of the scene, or nullptr.
    static Camera* main(Scene& scene);

    Rect viewport() const { return {viewportPosition.x, viewportPosition.y, viewportSize.x, viewportSize.y}; }
    bool seesLayer(int layer) const { return (static_cast<unsigned>(cullingMask) >> layer) & 1u; }
    // From the drawing pose of the object (Transform::renderLocalToWorld), in OpenGL's conventions.
    Matrix4 viewMatrix() const;
    // farClip is scaled by the quality level's draw distance; mirrored cameras include the flip.
    Matrix4 projectionMatrix(float aspect) const;
    float drawDistance() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
