/*
 * Checks the 4x4 matrices that place objects and cameras: inverse, storage order, transforming
 * points and vectors, projections and views. Products apply the right-hand matrix first, so clip
 * space is reached by projection * view. View space looks down -Z, and both projections map depth
 * from -1 at the near plane to 1 at the far plane. Comparisons use a tolerance because the results
 * go through float arithmetic.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Matrix4.h"

namespace engine {
namespace {

using test::near;

// Returns at the first element that is off and names its row and column, so a failure shows more
// than true or false.
testing::AssertionResult nearIdentity(const Matrix4& m, float tolerance = 1e-4f) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const float expected = row == col ? 1.0f : 0.0f;
            if (std::fabs(m(row, col) - expected) > tolerance)
                return testing::AssertionFailure() << "element (" << row << "," << col << ") = " << m(row, col);
        }
    }
    return testing::AssertionSuccess();
}

// Fills the array directly, column by column, so the bottom row is 3, -2, 1, 5. An inverse that
// assumed the usual 0, 0, 0, 1 there would fail on this matrix.
Matrix4 generalMatrix() {
    Matrix4 m;
    const float values[16] = {2, -1, 0.5f, 3, 0, 4, 1, -2, 1, 0.25f, -3, 1, 0.5f, 2, 1, 5};
    for (int i = 0; i < 16; ++i) m.m[i] = values[i];
    return m;
}

TEST(Matrix4, InverseTimesMatrixIsIdentity) {
    const Matrix4 cases[] = {
        Matrix4::identity(),
        Matrix4::trs({3, -2, 7}, Quaternion::euler(20, 130, -40), {2, 0.5f, 3}),
        Matrix4::perspective(60, 16.0f / 9.0f, 0.1f, 500),
        Matrix4::orthographic(-4, 6, -2, 3, 0.5f, 50),
        Matrix4::lookAtView({1, 5, -8}, {0, 0, 3}),
        generalMatrix(),
    };
    for (const Matrix4& m : cases) {
        // Both orders are checked, since matrix products do not commute.
        EXPECT_TRUE(nearIdentity(m.inverse() * m));
        EXPECT_TRUE(nearIdentity(m * m.inverse()));
    }
}

TEST(Matrix4, SingularInverseIsZero) {
    // Scaling y by 0 flattens space, so no inverse exists; the result is all zeros rather than
    // infinities or NaN.
    const Matrix4 flat = Matrix4::scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    for (float v : flat.inverse().m) EXPECT_EQ(v, 0.0f);
}

TEST(Matrix4, LayoutIsColumnMajor) {
    const Matrix4 t = Matrix4::translate({4, 5, 6});
    // An element lies at column * 4 + row, so the translation in column 3 fills indices 12 to 14,
    // and t(0, 3) below reads index 12.
    EXPECT_EQ(t.m[12], 4.0f);
    EXPECT_EQ(t.m[13], 5.0f);
    EXPECT_EQ(t.m[14], 6.0f);
    EXPECT_EQ(t(0, 3), 4.0f);
    const Matrix4 tt = t.transpose();
    EXPECT_EQ(tt(3, 0), 4.0f);
    EXPECT_EQ(tt.transpose(), t);
}

TEST(Matrix4, TransformsPointsAndVectors) {
    const Vector3 pos{3, -2, 7}, s{2, 0.5f, 3}, p{1, 2, -1};
    const Quaternion rot = Quaternion::euler(20, 130, -40);
    const Matrix4 m = Matrix4::trs(pos, rot, s);
    // The point is scaled, then rotated, then moved. multiplyVector further down leaves out the
    // move, because a direction has no position.
    EXPECT_TRUE(near(m.multiplyPoint3x4(p), pos + rot * scale(s, p)));
    EXPECT_TRUE(near(m.multiplyPoint(p), pos + rot * scale(s, p)));
    EXPECT_TRUE(near(m.multiplyVector(p), rot * scale(s, p)));
    EXPECT_TRUE(near(Matrix4::rotate(rot).multiplyVector(p), rot * p));
    // Read right to left this is the same order: scale, rotate, translate.
    const Matrix4 composed = Matrix4::translate(pos) * Matrix4::rotate(rot) * Matrix4::scale(s);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.m[i], m.m[i], 1e-5f);
}

struct CameraCase {
    Vector3 eye, target;
};

TEST(Matrix4, PerspectiveViewPutsTheTargetInTheCentre) {
    const CameraCase cases[] = {
        {{3, 2, 5}, {3, 2, 15}},   // looking forward
        {{0, 0, 0}, {-10, 0, 0}},  // looking left
        {{5, 10, 5}, {0, 0, 0}},   // looking down at an angle
    };
    const Matrix4 projection = Matrix4::perspective(60, 1.5f, 0.1f, 100);
    for (const auto& c : cases) {
        const Matrix4 clip = projection * Matrix4::lookAtView(c.eye, c.target);
        // The target lies on the view axis, so after the division by w its x and y are 0, and its
        // depth lies strictly between the two planes.
        const Vector3 centre = clip.multiplyPoint(c.target);
        EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
        EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
        EXPECT_GT(centre.z, -1.0f);
        EXPECT_LT(centre.z, 1.0f);

        // Screen right is the camera's right and screen up is up: the picture is not mirrored.
        const Quaternion look = Quaternion::lookRotation(c.target - c.eye);
        // A point one unit to the camera's right must land at positive x; a mirrored projection
        // would still pass the centre checks above.
        EXPECT_GT(clip.multiplyPoint(c.target + look * Vector3::right()).x, 0.0f);
        EXPECT_GT(clip.multiplyPoint(c.target + look * Vector3::up()).y, 0.0f);
    }
}

TEST(Matrix4, PerspectiveDepthSpansNearToFar) {
    // The camera sits at the origin looking forward, so a point's z is its distance from the
    // camera.
    const Matrix4 clip = Matrix4::perspective(60, 1.0f, 0.5f, 100) * Matrix4::lookAtView({}, Vector3::forward());
    EXPECT_NEAR(clip.multiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(clip.multiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
    // The top edge of the field of view reaches the top of the screen.
    EXPECT_NEAR(clip.multiplyPoint({0, std::tan(30 * kDeg2Rad) * 10, 10}).y, 1.0f, 1e-4f);
}

TEST(Matrix4, OrthographicMapsTheBoxToClipSpace) {
    const Matrix4 ortho = Matrix4::orthographic(-4, 6, -2, 3, 0.5f, 50);
    // The near and far arguments are distances, while points in front of the camera have negative
    // z: near 0.5 is z = -0.5, and far 50 is z = -50.
    EXPECT_TRUE(near(ortho.multiplyPoint({-4, -2, -0.5f}), {-1, -1, -1}));
    EXPECT_TRUE(near(ortho.multiplyPoint({6, 3, -50}), {1, 1, 1}));
}

TEST(Matrix4, ViewFromPoseMatchesLookAt) {
    const Vector3 eye{2, 3, -4};
    // Roll is 0 because lookAtView is given only two points here and could not reproduce a roll.
    const Quaternion rot = Quaternion::euler(25, -60, 0);
    const Matrix4 a = Matrix4::viewFromPose(eye, rot);
    const Matrix4 b = Matrix4::lookAtView(eye, eye + rot * Vector3::forward());
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], 1e-5f);
    // The camera looks down -Z in view space.
    EXPECT_TRUE(near(a.multiplyPoint(eye + rot * Vector3::forward() * 5), {0, 0, -5}));
}

}  // namespace
}  // namespace engine
