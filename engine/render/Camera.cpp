/*
 * Describes a camera's stored fields and derives its view and projection matrices from them and
 * from its transform. Enabling a camera enters it in the scene's render world, the list that
 * main() searches, and disabling takes it out.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/RenderWorld.h"

namespace engine {

LANEWAY_ENUM(CameraClear, {{"Sky", 0}, {"SolidColor", 1}, {"DepthOnly", 2}, {"Nothing", 3}});

LANEWAY_COMPONENT(Camera) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClip", &Camera::nearClip);
    t.field("farClip", &Camera::farClip);
    t.field("depth", &Camera::depth);
    t.field("viewportPosition", &Camera::viewportPosition);
    t.field("viewportSize", &Camera::viewportSize);
    t.field("clear", &Camera::clear);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("cullingMask", &Camera::cullingMask);
    t.field("mirrored", &Camera::mirrored);
}

// With several tagged cameras the first in the list wins; with none the result is null, which
// callers must handle.
Camera* Camera::main(Scene& scene) {
    for (Camera* camera : renderWorld(scene).cameras.items())
        if (camera->object().compareTag("MainCamera")) return camera;
    return nullptr;
}

Matrix4 Camera::viewMatrix() const {
    // The drawing pose may carry scale; only its position and axes make the view.
    const Matrix4 world = transform().renderLocalToWorld();
    const Vector3 eye{world(0, 3), world(1, 3), world(2, 3)};
    const Vector3 right = normalized(world.multiplyVector(Vector3::right()));
    const Vector3 up = normalized(world.multiplyVector(Vector3::up()));
    const Vector3 forward = normalized(world.multiplyVector(Vector3::forward()));
    Matrix4 view;
    const Vector3 rows[3] = {right, up, -forward};  // OpenGL looks down -Z
    for (int r = 0; r < 3; ++r) {
        view(r, 0) = rows[r].x;
        view(r, 1) = rows[r].y;
        view(r, 2) = rows[r].z;
        // Moves the eye to the origin. With the eye at z = 5 looking along +Z, the third row is
        // (0, 0, -1) and this term is 5, so a point at z = 8 lands at -3, in front of the camera.
        view(r, 3) = -dot(rows[r], eye);
    }
    return view;
}

// The quality setting scales the far plane: 1000 at a factor of 0.5 gives 500. Twice the near
// distance is the floor, so a low factor cannot pull the far plane onto a positive near plane.
float Camera::drawDistance() const {
    return std::max(nearClip * 2, farClip * GraphicsQuality::current().drawDistance);
}

Matrix4 Camera::projectionMatrix(float aspect) const {
    // The clamps keep the matrix finite: a field of view of 0 or 180 degrees, or a near plane at
    // 0, has no usable perspective.
    const Matrix4 projection = Matrix4::perspective(std::clamp(fieldOfView, 1.0f, 179.0f), aspect,
                                                    std::max(nearClip, 0.01f), drawDistance());
    // Negating X after projecting flips the picture left to right, which also reverses the winding
    // of triangles on screen.
    return mirrored ? Matrix4::scale({-1, 1, 1}) * projection : projection;
}

void Camera::onEnable() { renderWorld(scene()).cameras.add(*this); }
void Camera::onDisable() { renderWorld(scene()).cameras.remove(*this); }

}  // namespace engine
