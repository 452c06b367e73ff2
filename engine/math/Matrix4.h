#pragma once
// A 4x4 matrix stored column-major (m[col * 4 + row]) so it uploads to OpenGL as is.
//
// World space is left-handed (X right, Y up, Z forward); OpenGL's view space is right-handed with
// the camera looking down -Z. The view matrices below include that z flip, so
// perspective(...) * lookAtView(...) * model is the usual OpenGL pipeline and nothing else has to
// know about the change of handedness.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4 identity() { return {}; }
    static Matrix4 translate(Vector3 t);
    static Matrix4 rotate(Quaternion q);
    static Matrix4 scale(Vector3 s);
    // translate(pos) * rotate(rot) * scale(s): scales, then rotates, then moves.
    static Matrix4 trs(Vector3 pos, Quaternion rot, Vector3 s);

    // OpenGL projection for right-handed view space looking down -Z; depth maps to -1..1.
    static Matrix4 perspective(float fovYDeg, float aspect, float near, float far);
    static Matrix4 orthographic(float left, float right, float bottom, float top, float near, float far);
    // View matrix of a camera at eye whose +Z looks along rotation * forward, with the z flip.
    static Matrix4 viewFromPose(Vector3 eye, Quaternion rotation);
    // View matrix of a camera at eye looking at target, with up as close to up as possible.
    static Matrix4 lookAtView(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());

    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }

    Vector3 multiplyPoint(Vector3 p) const;      // full projective transform, divides by w
    // Inline: transforms ask for these for every moving part's position.
    Vector3 multiplyPoint3x4(Vector3 p) const {  // affine transform, faster, no divide
        return multiplyVector(p) + Vector3{(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)};
    }
    Vector3 multiplyVector(Vector3 v) const {  // direction: ignores translation
        const Matrix4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }

    float determinant() const;
    // General inverse; a singular matrix gives all zeros.
    Matrix4 inverse() const;
    Matrix4 transpose() const;

    bool operator==(const Matrix4&) const = default;
};

Matrix4 operator*(const Matrix4& a, const Matrix4& b);

}  // namespace engine
