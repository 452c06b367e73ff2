/*
 * Builds, combines and inverts 4x4 transforms for column vectors, so translation sits in column 3
 * and the rightmost factor of a product acts first. Most builders start from the identity that a
 * default Matrix4 holds and overwrite only the cells that differ. The view matrices are composed
 * from the simpler builders, while determinant and inverse share one set of 2x2 subfactors.
 */
#include "engine/math/Matrix4.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// 2x2 determinants of the top two rows (s) and the bottom two rows (c), shared by the
// determinant and the inverse (Laplace expansion along row pairs).
struct Subfactors {
    // Suffixes 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in both s and c.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    explicit Subfactors(const Matrix4& a)
        : s0(a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1)),
          s1(a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2)),
          s2(a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3)),
          s3(a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2)),
          s4(a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3)),
          s5(a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3)),
          c0(a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1)),
          c1(a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2)),
          c2(a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3)),
          c3(a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2)),
          c4(a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3)),
          c5(a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)) {}

    // Each s meets the c of the two columns it leaves out, such as s0 (01) with c5 (23); the signs
    // follow from the column order.
    float determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

// Needed because a default Matrix4 has ones on its diagonal.
Matrix4 zeroMatrix() {
    Matrix4 z;
    for (float& v : z.m) v = 0.0f;
    return z;
}

}  // namespace

Matrix4 Matrix4::translate(Vector3 t) {
    Matrix4 r;
    r(0, 3) = t.x;
    r(1, 3) = t.y;
    r(2, 3) = t.z;
    return r;
}

Matrix4 Matrix4::rotate(Quaternion q) {
    // The formulas below hold only for a unit quaternion; a zero one becomes identity here.
    q = normalized(q);
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4 r;
    // Each column is the image of one axis. A 90 degree yaw has yy = wy = 0.5, so column 2 becomes
    // (1, 0, 0): forward turns to the right.
    r(0, 0) = 1 - 2 * (yy + zz);
    r(0, 1) = 2 * (xy - wz);
    r(0, 2) = 2 * (xz + wy);
    r(1, 0) = 2 * (xy + wz);
    r(1, 1) = 1 - 2 * (xx + zz);
    r(1, 2) = 2 * (yz - wx);
    r(2, 0) = 2 * (xz - wy);
    r(2, 1) = 2 * (yz + wx);
    r(2, 2) = 1 - 2 * (xx + yy);
    return r;
}

Matrix4 Matrix4::scale(Vector3 s) {
    Matrix4 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    return r;
}

Matrix4 Matrix4::trs(Vector3 pos, Quaternion rot, Vector3 s) {
    Matrix4 r = rotate(rot);
    // Scaling the rotation's columns equals rotate(rot) * scale(s) without a full product. It must
    // go by column, since scaling rows would apply the scale after the rotation.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r(0, 3) = pos.x;
    r(1, 3) = pos.y;
    r(2, 3) = pos.z;
    return r;
}

Matrix4 Matrix4::perspective(float fovYDeg, float aspect, float near, float far) {
    // Cotangent of half the vertical field of view: 90 degrees gives 1, and a narrower view gives
    // a larger factor.
    const float f = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    Matrix4 r = zeroMatrix();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 these two cells are -2 and -3. A point at z = -1 gives -1 / 1 = -1,
    // and one at z = -3 gives 3 / 3 = 1.
    r(2, 2) = (far + near) / (near - far);
    r(2, 3) = 2.0f * far * near / (near - far);
    // Makes w equal to -z, so the later divide shrinks distant points; the zero left in (3, 3) is
    // part of this.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4 Matrix4::orthographic(float left, float right, float bottom, float top, float near, float far) {
    Matrix4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (far - near);
    // Centres the range after scaling: left 0 and right 800 give scale 0.0025 and offset -1, so x
    // = 800 lands on 1. Each pair of bounds must differ.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(far + near) / (far - near);
    return r;
}

Matrix4 Matrix4::viewFromPose(Vector3 eye, Quaternion rotation) {
    // Inverse of the camera's rigid pose (transposed rotation, negated translation), then z flipped.
    const Matrix4 inverseRotation = rotate(rotation).transpose();
    // Read from the right: move the eye to the origin, undo the camera's rotation, then flip z.
    // Another order would rotate or flip about the wrong point.
    return scale({1, 1, -1}) * inverseRotation * translate(-eye);
}

Matrix4 Matrix4::lookAtView(Vector3 eye, Vector3 target, Vector3 up) {
    // When target equals eye the direction is zero and lookRotation falls back to identity, so the
    // camera looks along +Z.
    return viewFromPose(eye, Quaternion::lookRotation(target - eye, up));
}

Vector3 Matrix4::multiplyPoint(Vector3 p) const {
    const Vector3 affine = multiplyPoint3x4(p);
    // w is 1 for affine matrices. Under perspective it is -z, so a point in the camera's own plane
    // has w = 0 and no finite result.
    const float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
    return affine / w;
}

float Matrix4::determinant() const { return Subfactors(*this).determinant(); }

Matrix4 Matrix4::inverse() const {
    const Matrix4& a = *this;
    const Subfactors f(a);
    const float det = f.determinant();
    // The limit is the smallest normal float, about 1.18e-38, so tiny but regular matrices count
    // as singular too: a uniform scale of 1e-13 has a determinant near 1e-39.
    if (std::fabs(det) < std::numeric_limits<float>::min()) return zeroMatrix();
    const float k = 1.0f / det;
    Matrix4 b;
    // Adjugate divided by the determinant. Columns 0 and 1 of b use the c factors with rows 1 and
    // 0 of a; columns 2 and 3 use the s factors with rows 3 and 2.
    b(0, 0) = (a(1, 1) * f.c5 - a(1, 2) * f.c4 + a(1, 3) * f.c3) * k;
    b(0, 1) = (-a(0, 1) * f.c5 + a(0, 2) * f.c4 - a(0, 3) * f.c3) * k;
    b(0, 2) = (a(3, 1) * f.s5 - a(3, 2) * f.s4 + a(3, 3) * f.s3) * k;
    b(0, 3) = (-a(2, 1) * f.s5 + a(2, 2) * f.s4 - a(2, 3) * f.s3) * k;
    b(1, 0) = (-a(1, 0) * f.c5 + a(1, 2) * f.c2 - a(1, 3) * f.c1) * k;
    b(1, 1) = (a(0, 0) * f.c5 - a(0, 2) * f.c2 + a(0, 3) * f.c1) * k;
    b(1, 2) = (-a(3, 0) * f.s5 + a(3, 2) * f.s2 - a(3, 3) * f.s1) * k;
    b(1, 3) = (a(2, 0) * f.s5 - a(2, 2) * f.s2 + a(2, 3) * f.s1) * k;
    b(2, 0) = (a(1, 0) * f.c4 - a(1, 1) * f.c2 + a(1, 3) * f.c0) * k;
    b(2, 1) = (-a(0, 0) * f.c4 + a(0, 1) * f.c2 - a(0, 3) * f.c0) * k;
    b(2, 2) = (a(3, 0) * f.s4 - a(3, 1) * f.s2 + a(3, 3) * f.s0) * k;
    b(2, 3) = (-a(2, 0) * f.s4 + a(2, 1) * f.s2 - a(2, 3) * f.s0) * k;
    b(3, 0) = (-a(1, 0) * f.c3 + a(1, 1) * f.c1 - a(1, 2) * f.c0) * k;
    b(3, 1) = (a(0, 0) * f.c3 - a(0, 1) * f.c1 + a(0, 2) * f.c0) * k;
    b(3, 2) = (-a(3, 0) * f.s3 + a(3, 1) * f.s1 - a(3, 2) * f.s0) * k;
    b(3, 3) = (a(2, 0) * f.s3 - a(2, 1) * f.s1 + a(2, 2) * f.s0) * k;
    return b;
}

// For a pure rotation this is also the inverse, which viewFromPose relies on.
Matrix4 Matrix4::transpose() const {
    Matrix4 t;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) t(row, col) = (*this)(col, row);
    return t;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    // A separate result keeps a and b intact while their cells are still being read, so m = m * n
    // works.
    Matrix4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

}  // namespace engine
