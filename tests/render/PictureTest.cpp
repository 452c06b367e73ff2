// What the offscreen renderer draws, checked by simple pixel statistics.
#include <stb_image.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/OverlayPasses.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneCapture.h"
#include "engine/render/Trail.h"
#include "tests/render/RenderFixture.h"

#include <epoxy/gl.h>

namespace engine::test {

using PictureTest = RenderFixture;

// The default camera sits at z = -5 looking along +Z, so the unit box at the origin covers the
// centre pixel, while pixel (2, 2) near the corner keeps the black the camera clears to.
TEST_F(PictureTest, ObjectInFrontOfTheCameraShowsInItsColour) {
    addCamera();
    sharedMaterial("Front Red", Color::red());
    addShape("Front Red", {0, 0, 0});
    const Picture picture = draw();
    EXPECT_TRUE(near(centre(picture), Color::red()));
    EXPECT_TRUE(isBlack(picture.at(2, 2)));
}

// The pieces of a mesh a view sees draw in one call across a short run of unseen triangles between
// them, and in two across a long one; either way the picture is the same.
TEST_F(PictureTest, SeenPiecesOfAMeshDrawAsOneAcrossAFewUnseenTriangles) {
    sharedMaterial("Pieces Green", Color::green());
    // Looks straight down from height 10 with a 10 degree view, which spans at most about 3.1
    // units of ground. Centred on x = 2, z = 4, it straddles the border between the two green
    // squares and stays clear of the hidden one beyond x = 4.
    Camera& camera = addCamera({2, 10, 4}, {90, 0, 0});
    camera.fieldOfView = 10;
    SceneObject& ground = scene_.createObject("Ground");
    auto& renderer = ground.addComponent<MeshRenderer>();
    renderer.materials = {Resource<Material>("Pieces Green")};
    const struct {
        int hiddenQuads;  // in the square the camera does not see, between the two it does
        int calls;
    } cases[] = {{1, 1}, {200, 2}};
    for (const auto& c : cases) {
        MeshBuilder b;
        for (float z : {0.0f, 4.0f}) b.quad({0, 0, z}, {0, 0, z + 4}, {4, 0, z + 4}, {4, 0, z}, Vector3::up());
        // Sizes the quads so that their areas add up to the hidden 4 by 4 square: 1 quad gives
        // side 4 and one column, 200 give side 0.283 and 14 columns. The cast below truncates, so
        // the added 0.5 rounds the column count to the nearest whole number.
        const float side = std::sqrt(16.0f / c.hiddenQuads);
        for (int k = 0; k < c.hiddenQuads; ++k) {
            const float x = 4 + side * static_cast<float>(k % static_cast<int>(4 / side + 0.5f));
            const float z = side * static_cast<float>(k / static_cast<int>(4 / side + 0.5f));
            b.quad({x, 0, z}, {x, 0, z + side}, {x + side, 0, z + side}, {x + side, 0, z}, Vector3::up());
        }
        renderer.setMesh(b.buildInCells(4));
        const Picture picture = draw();
        EXPECT_EQ(service_->lastDrawCalls(), c.calls) << c.hiddenQuads << " hidden quads";
        EXPECT_EQ(countPixels(picture, [](Color p) { return near(p, Color::green()); }), kWidth * kHeight)
            << c.hiddenQuads << " hidden quads";
    }
}

TEST_F(PictureTest, ObjectBehindTheCameraIsNotDrawn) {
    addCamera();
    sharedMaterial("Behind Red", Color::red());
    addShape("Behind Red", {0, 0, -10});
    EXPECT_EQ(countPixels(draw(), isBlack), kWidth * kHeight);
}

TEST_F(PictureTest, DisabledCameraDrawsNothing) {
    Camera& camera = addCamera();
    // With a blue background and a red box, either a clear or a draw by the disabled camera would
    // show against black.
    camera.clear = CameraClear::SolidColor;
    camera.backgroundColor = Color::blue();
    sharedMaterial("Disabled Red", Color::red());
    addShape("Disabled Red", {0, 0, 0});
    camera.setEnabled(false);
    EXPECT_EQ(countPixels(draw(), isBlack), kWidth * kHeight);
    camera.setEnabled(true);
    EXPECT_TRUE(near(centre(draw()), Color::red()));
}

TEST_F(PictureTest, CamerasDrawByDepthIntoTheirViewports) {
    Camera& full = addCamera({0, 0, -5}, {}, "Full");
    full.backgroundColor = Color::blue();
    Camera& right = addCamera({0, 0, -5}, {}, "Right half");
    right.backgroundColor = Color::green();
    // Viewports are fractions of the display: this one covers columns 80 to 159, so the pixel
    // checked at column 120 lies in both cameras and the one at column 40 only in the full one.
    right.viewportPosition = {0.5f, 0};
    right.viewportSize = {0.5f, 1};
    right.depth = 1;
    Picture picture = draw();
    EXPECT_TRUE(near(picture.at(kWidth / 4, kHeight / 2), Color::blue()));
    EXPECT_TRUE(near(picture.at(kWidth * 3 / 4, kHeight / 2), Color::green()));

    right.depth = -1;  // drawn first, then covered by the full-screen camera
    picture = draw();
    EXPECT_TRUE(near(picture.at(kWidth * 3 / 4, kHeight / 2), Color::blue()));
}

TEST_F(PictureTest, RecolouringASharedMaterialChangesEveryObjectUsingItInEveryScene) {
    addCamera();
    auto paint = sharedMaterial("Shared Paint", Color::red());
    addShape("Shared Paint", {-1.5f, 0, 0});
    addShape("Shared Paint", {1.5f, 0, 0});
    // Changed after both shapes were made: they refer to the material by name, so nothing has to
    // be set on them again.
    paint->setColor("_Color", Color::green());
    const Picture picture = draw();
    const int left = kWidth / 2 - 30, right = kWidth / 2 + 30;
    EXPECT_TRUE(near(picture.at(left, kHeight / 2), Color::green()));
    EXPECT_TRUE(near(picture.at(right, kHeight / 2), Color::green()));

    // The fixture's helpers work on scene_ only, so this scene is put together by hand and given
    // straight to the service. Its box names the same material and must come out green, not the
    // red it was registered with.
    Scene& next = engine_.createEmptyScene("Next");
    next.createObject("Camera").addComponent<Camera>().clear = CameraClear::SolidColor;
    next.find("Camera")->transform().setPosition({0, 0, -5});
    MeshRenderer& box = next.createObject("Box").addComponent<MeshRenderer>();
    box.parts = {MeshPart{}};
    box.materials = {Resource<Material>("Shared Paint")};
    service_->renderOnce(next);
    EXPECT_TRUE(near(centre(display_->readFrame()), Color::green()));
}

TEST_F(PictureTest, MirroredCameraFlipsLeftAndRightWithNoFacesMissing) {
    Camera& camera = addCamera({2, 2, -5}, {15, -20, 0});
    addSun({40, 70, 0});
    sharedMaterial("Mirror Lit", {0.9f, 0.5f, 0.2f, 1}, MaterialShader::Lit);
    addShape("Mirror Lit", {0, 0, 0}, MeshPrimitive::BevelledBox, {1.5f, 1, 2}).object().transform().setEulerAngles({0, 35, 0});
    addShape("Mirror Lit", {-2, 0, 1}, MeshPrimitive::Wedge, {1, 1, 2});
    const Picture plain = draw();
    camera.mirrored = true;
    const Picture mirrored = draw();
    // Column x of the mirrored picture is compared with column 159 - x of the plain one. Mirroring
    // reverses the winding of triangles on screen, so if face culling did not follow it, near
    // faces would vanish and the match would drop.
    int same = 0, lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            lit += isBlack(plain.at(x, y)) ? 0 : 1;
            same += near(mirrored.at(x, y), plain.at(kWidth - 1 - x, y), 0.03f) ? 1 : 0;
        }
    // More than 720 pixels must be lit, so two black pictures cannot pass as a match. The next
    // check leaves 288 of the 14400 pixels for edges that rasterise differently.
    EXPECT_GT(lit, kWidth * kHeight / 20);
    EXPECT_GE(same, kWidth * kHeight * 98 / 100);
}

TEST_F(PictureTest, TransparentMaterialBlendsWithWhatIsBehind) {
    addCamera();
    sharedMaterial("Wall Red", Color::red());
    sharedMaterial("Glass Blue", {0, 0, 1, 0.5f});
    addShape("Wall Red", {0, 0, 3}, MeshPrimitive::Box, {10, 10, 0.1f});
    addShape("Glass Blue", {0, 0, 0}, MeshPrimitive::Box, {2, 2, 0.1f});
    // Half-transparent blue over red gives 0.5 * (0, 0, 1) + 0.5 * (1, 0, 0) = (0.5, 0, 0.5).
    const Color seen = centre(draw());
    EXPECT_NEAR(seen.r, 0.5f, 0.06f);
    EXPECT_NEAR(seen.b, 0.5f, 0.06f);
}

TEST_F(PictureTest, ParticlesAppearUntilCleared) {
    addCamera();
    SceneObject& emitter = scene_.createObject("Smoke");
    ParticleSystem& smoke = emitter.addComponent<ParticleSystem>();
    smoke.startSpeed = {0, 0};
    smoke.startSize = {1, 1};
    smoke.lifetime = {10, 10};
    smoke.Stop();
    smoke.Emit(5);
    engine_.runFrame(1.0f / 60);
    EXPECT_GT(countPixels(draw(), [](Color c) { return c.r > 0.5f; }), 20);
    // No frame runs between Clear and the next draw, so the particles must be gone at once, not at
    // the next update.
    smoke.Clear();
    EXPECT_EQ(countPixels(draw(), isBlack), kWidth * kHeight);
}

TEST_F(PictureTest, TrailStaysWhereItWasDrawnAfterItsObjectDetachesIt) {
    addCamera({0, 6, -1}, {80, 0, 0});
    sharedMaterial("Skid", {1, 1, 1, 1});
    SceneObject& wheel = scene_.createObject("Wheel");
    SceneObject& mark = scene_.createObject("Skid Trail", &wheel);
    Trail& trail = mark.addComponent<Trail>();
    trail.width = 0.5f;
    trail.material = Resource<Material>("Skid");
    for (int step = 0; step <= 20; ++step) {
        wheel.transform().setPosition({-2 + step * 0.2f, 0, 0});
        engine_.runFrame(1.0f / 60);
    }
    const auto whitePixels = [](Color c) { return c.r > 0.5f && c.g > 0.5f && c.b > 0.5f; };
    const int drawn = countPixels(draw(), whitePixels);
    EXPECT_GT(drawn, 100);

    // From here only the wheel moves. A mark still tied to it would gain points or shift, and the
    // wheel has no renderer of its own, so the white pixel count must stay exactly the same.
    mark.setParent(nullptr);
    const int points = trail.pointCount();
    wheel.transform().setPosition({3, 0, 3});
    engine_.runFrame(1.0f / 60);
    EXPECT_EQ(trail.pointCount(), points);
    EXPECT_EQ(countPixels(draw(), whitePixels), drawn);
}

TEST_F(PictureTest, SunCastsShadowsOnlyAtTheLevelsThatHaveThem) {
    // The centre ray runs from (0, 6, -6) to the origin and passes the box's near side, z = -1, at
    // height 1, below its underside at 1.5. The centre pixel therefore shows the ground right
    // under the box, where the overhead sun is blocked.
    addCamera({0, 6, -6}, {45, 0, 0});
    addSun({90, 0, 0});
    sharedMaterial("Shadow Ground", {0.8f, 0.8f, 0.8f, 1}, MaterialShader::Lit);
    addShape("Shadow Ground", {0, 0, 0}, MeshPrimitive::Plane, {20, 1, 20});
    addShape("Shadow Ground", {0, 2, 0}, MeshPrimitive::Box, {2, 1, 2});
    GraphicsQuality::setLevel(0);
    const float unshadowed = centre(draw()).r;
    GraphicsQuality::setLevel(1);
    const float shadowed = centre(draw()).r;
    // The level is set through a static call and not held by the fixture, so it is put back for
    // the tests that follow.
    GraphicsQuality::setLevel(0);
    EXPECT_LT(shadowed, unshadowed - 0.2f);
}

TEST_F(PictureTest, LowQualityDrawsLessFarThanUltra) {
    Camera& camera = addCamera({0, 0, 0});
    camera.farClip = 1000;
    // Fog would tint the red at this distance and spoil the colour check.
    renderSettings(scene_).fog = false;
    sharedMaterial("Far Red", Color::red());
    addShape("Far Red", {0, 0, 800}, MeshPrimitive::Box, {100, 100, 1});
    GraphicsQuality::setLevel(2);
    EXPECT_TRUE(near(centre(draw()), Color::red()));
    // The box at 800 is still inside the camera's far clip of 1000, so only the quality level can
    // remove it.
    GraphicsQuality::setLevel(0);
    EXPECT_TRUE(isBlack(centre(draw())));
}

TEST_F(PictureTest, SkyFillsTheBackgroundBrighterAboveThanBelow) {
    Camera& camera = addCamera();
    camera.clear = CameraClear::Sky;
    const Picture picture = draw();
    const Color top = picture.at(kWidth / 2, 2), bottom = picture.at(kWidth / 2, kHeight - 3);
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(top.b, bottom.b);
}

TEST_F(PictureTest, EmissionKeywordLightsTheBrakeLightsOfAContentCar) {
    AssetCatalog catalog(LANEWAY_RENDER_TEST_CONTENT);
    catalog.install(engine_);
    addCamera({0, 1, -5});
    addSun();
    SceneObject& car = resources().find<ObjectTemplate>("Demo Car")->instantiate(scene_);
    auto* body = car.findChild("Body")->getComponent<MeshRenderer>();
    // Ends the test if the car's mesh has another layout, because slot 8, the ninth, is taken
    // below as the brake lights.
    ASSERT_EQ(body->drawnMesh()->submeshCount(), 9);
    const Picture off = draw();
    Material* brake = body->materials[8].operator->();
    brake->enableKeyword("_EMISSION");
    const Picture on = draw();
    // The keyword belongs to the material and would outlast this draw, so it is cleared once the
    // lit picture is taken.
    brake->disableKeyword("_EMISSION");
    int redder = 0, changed = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color a = off.at(x, y), b = on.at(x, y);
            // A pixel that gains more than 0.1 red also differs by more than 0.01, so each redder
            // pixel counts as changed too. Equal totals then mean that no pixel changed in any
            // other way.
            changed += near(a, b, 0.01f) ? 0 : 1;
            redder += b.r - a.r > 0.1f && b.g - a.g < 0.1f ? 1 : 0;
        }
    EXPECT_GT(redder, 10);
    EXPECT_EQ(redder, changed);
}

TEST_F(PictureTest, ScreenshotIsAPngOfTheDisplaySize) {
    addCamera();
    const std::string file = std::string(std::getenv("LANEWAY_TEST_TMP") ? std::getenv("LANEWAY_TEST_TMP") : "/tmp") +
                             "/render-screenshot.png";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    draw();
    ASSERT_TRUE(display_->saveScreenshot(file));
    int width = 0, height = 0, channels = 0;
    ASSERT_TRUE(stbi_info(file.c_str(), &width, &height, &channels));
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);

    LogCapture log;
    EXPECT_FALSE(display_->saveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.contains("/nonexistent-folder/shot.png"));
}

// Paints a square in the top left corner, as a user interface would draw over the scene.
struct CornerOverlay : OverlayPass {
    void drawOverlay(Scene&, int, int height) override {
        // glClear obeys the scissor box, so a square can be filled without shaders or geometry.
        // OpenGL counts rows from the bottom, so height - 20 starts the top strip: rows 700 to 719
        // of 720.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, height - 20, 20, 20);
        glClearColor(1, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Left on, the scissor test would confine later clears and draws to the corner.
        glDisable(GL_SCISSOR_TEST);
    }
};

TEST_F(PictureTest, SceneCaptureDrawsTheSceneAndTheSharedOverlaysAt1280x720) {
    addCamera();
    sharedMaterial("Capture Red", Color::red());
    addShape("Capture Red", {0, 0, 0});
    CornerOverlay overlay;
    overlayPasses().push_back(&overlay);
    const std::string file = std::string(std::getenv("LANEWAY_TEST_TMP") ? std::getenv("LANEWAY_TEST_TMP") : "/tmp") +
                             "/render-capture.png";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    const bool saved = captureScene(scene_, file);
    // The list is shared and holds the address of a local object. It is emptied before the ASSERT
    // below, which returns from the test on failure and would leave a dangling pointer behind.
    overlayPasses().clear();
    ASSERT_TRUE(saved);
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    ASSERT_TRUE(pixels);
    Picture picture{width, height, std::vector<std::uint8_t>(pixels, pixels + width * height * 4)};
    stbi_image_free(pixels);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_TRUE(near(picture.at(5, 5), Color::yellow()));
    EXPECT_TRUE(near(centre(picture), Color::red()));
}

}  // namespace engine::test

namespace engine::test {

TEST(DisplayTest, WindowWithoutAScreenIsNullAndSaysWhy) {
    // With neither variable set, no X11 or Wayland display is named, which stands for a machine
    // without a screen.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    LogCapture log;
    EXPECT_EQ(Display::openWindow(320, 200, "Laneway"), nullptr);
    EXPECT_TRUE(log.contains("cannot open a window"));
}

}  // namespace engine::test
