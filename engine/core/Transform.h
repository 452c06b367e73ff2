#pragma once
// Position, rotation and scale of a scene object relative to its parent, with cached world values.
#include <cstdint>
#include <optional>

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vector3 p);
    void setLocalRotation(Quaternion q);
    void setLocalScale(Vector3 s);
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void setPosition(Vector3 p);
    void setRotation(Quaternion q);
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    void setPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void setForward(Vector3 direction) { setRotation(Quaternion::lookRotation(direction)); }

    void translate(Vector3 delta, Space space = Space::Self);
    void rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void rotateAround(Vector3 point, Vector3 axis, float degrees);
    void lookAt(Vector3 target, Vector3 worldUp = Vector3::up());

    const Matrix4& localToWorld() const;
    Matrix4 worldToLocal() const { return localToWorld().inverse(); }
    Vector3 transformPoint(Vector3 p) const { return localToWorld().multiplyPoint3x4(p); }
    Vector3 inverseTransformPoint(Vector3 p) const { return worldToLocal().multiplyPoint3x4(p); }
    Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 inverseTransformDirection(Vector3 d) const { return inverse(rotation()) * d; }
    Vector3 transformVector(Vector3 v) const { return localToWorld().multiplyVector(v); }

    // Bumped whenever this transform or an ancestor moves; physics uses it to notice teleports.
    std::uint32_t poseVersion() const;

    // A world pose used only for drawing (physics interpolation between steps); children follow it.
    void setRenderPose(Vector3 position, Quaternion rotation);
    void clearRenderPose() { renderPose_.reset(); }
    Matrix4 renderLocalToWorld() const;

    // Called by SceneObject when the parent changes.
    void markDirty();
    // Called by SceneObject right after the parent changed: the pose version reads on from the
    // version it had before.
    void keepPoseVersion(std::uint32_t before);

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    const Matrix4& localMatrix() const;
    void localChanged();
    void refresh() const;
    void markStale();

    SceneObject& owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    std::optional<Pose> renderPose_;

    // Most children never move against their parent: their local matrix is built once, not every time
    // the parent moves.
    mutable bool localDirty_ = true;
    mutable Matrix4 localMatrix_;
    mutable bool dirty_ = true;
    mutable Matrix4 localToWorld_;
    // Kept apart from the matrix: most readers want only one of the two.
    mutable bool rotationDirty_ = true;
    mutable Quaternion worldRotation_;
    // The pose version is this step plus the parent's version: a move bumps one step instead of
    // every descendant's version (unsigned, so the sum wraps as a count would).
    std::uint32_t versionStep_ = 0;
};

}  // namespace engine
