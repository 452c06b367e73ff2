#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::markDirty() {
    ++versionStep_;
    markStale();
}

// A transform whose matrix and rotation are both stale has a wholly stale subtree: reading either
// refreshes every ancestor's first. So the walk stops there.
void Transform::markStale() {
    dirty_ = true;
    rotationDirty_ = true;
    for (SceneObject* child : owner_.children()) {
        Transform& t = child->transform();
        if (!t.dirty_ || !t.rotationDirty_) t.markStale();
    }
}

std::uint32_t Transform::poseVersion() const {
    std::uint32_t version = versionStep_;
    for (const Transform* p = parent(); p; p = p->parent()) version += p->versionStep_;
    return version;
}

void Transform::keepPoseVersion(std::uint32_t before) {
    const Transform* p = parent();
    versionStep_ = before - (p ? p->poseVersion() : 0);
}

void Transform::localChanged() {
    localDirty_ = true;
    markDirty();
}

void Transform::setLocalPosition(Vector3 p) {
    localPosition_ = p;
    localChanged();
}

void Transform::setLocalRotation(Quaternion q) {
    localRotation_ = normalized(q);
    localChanged();
}

void Transform::setLocalScale(Vector3 s) {
    localScale_ = s;
    localChanged();
}

const Matrix4& Transform::localMatrix() const {
    if (localDirty_) {
        localMatrix_ = Matrix4::trs(localPosition_, localRotation_, localScale_);
        localDirty_ = false;
    }
    return localMatrix_;
}

void Transform::refresh() const {
    if (!dirty_) return;
    const Transform* p = parent();
    localToWorld_ = p ? p->localToWorld() * localMatrix() : localMatrix();
    dirty_ = false;
}

const Matrix4& Transform::localToWorld() const {
    refresh();
    return localToWorld_;
}

// The translation column is the origin moved, bit for bit, unless a coordinate is a zero, whose sign
// the full product may set otherwise. While the world matrix is stale, that column is the parent's
// matrix applied to the local position (the same products summed in the same order), so most readers
// of a moving car's parts get the position without the whole product.
Vector3 Transform::position() const {
    if (dirty_) {
        const Transform* p = parent();
        const Vector3 moved = p ? p->localToWorld().multiplyPoint3x4(localPosition_) : localPosition_;
        if (moved.x != 0 && moved.y != 0 && moved.z != 0) return moved;
    }
    const Matrix4& m = localToWorld();
    const Vector3 moved{m(0, 3), m(1, 3), m(2, 3)};
    return moved.x != 0 && moved.y != 0 && moved.z != 0 ? moved : m.multiplyPoint3x4(Vector3::zero());
}

Quaternion Transform::rotation() const {
    if (rotationDirty_) {
        const Transform* p = parent();
        worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
        rotationDirty_ = false;
    }
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) scale = engine::scale(scale, p->localScale());
    return scale;
}

void Transform::setPosition(Vector3 p) {
    Transform* par = parent();
    setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quaternion q) {
    Transform* par = parent();
    setLocalRotation(par ? inverse(par->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vector3 p, Quaternion q) {
    Transform* par = parent();
    localPosition_ = par ? par->inverseTransformPoint(p) : p;
    localRotation_ = normalized(par ? inverse(par->rotation()) * q : q);
    localChanged();
}

void Transform::translate(Vector3 delta, Space space) {
    setPosition(position() + (space == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(Vector3 eulerDegrees, Space space) {
    Quaternion q = Quaternion::euler(eulerDegrees);
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::rotate(Vector3 axis, float degrees, Space space) {
    Quaternion q = Quaternion::angleAxis(degrees, axis);
    if (space == Space::Self) setLocalRotation(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::angleAxis(degrees, axis);
    setPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::lookAt(Vector3 target, Vector3 worldUp) {
    Vector3 direction = target - position();
    if (direction.sqrLength() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(direction, worldUp));
}

void Transform::setRenderPose(Vector3 position, Quaternion rotation) { renderPose_ = Pose{position, rotation}; }

Matrix4 Transform::renderLocalToWorld() const {
    if (renderPose_) return Matrix4::trs(renderPose_->position, renderPose_->rotation, lossyScale());
    if (Transform* p = parent()) return p->renderLocalToWorld() * localMatrix();
    return localMatrix();
}

}  // namespace engine
