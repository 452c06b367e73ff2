// The render components keep working with no GL context at all (scene tests of game logic).
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Trail.h"

namespace engine::test {

// Owns a bare engine with one empty scene. Nothing moves on its own: time passes only when a test
// calls frames, by 0.02 s a frame unless it asks otherwise, so 50 frames make one second.
class HeadlessScene : public testing::Test {
protected:
    void frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) engine_.runFrame(dt);
    }
    Engine engine_;
    // Must stay declared after engine_, since members are initialised in declaration order and
    // this one calls into the engine.
    Scene& scene_ = engine_.createEmptyScene("Headless");
};

TEST_F(HeadlessScene, ComponentsJoinTheRenderWorldWhileActiveAndEnabled) {
    SceneObject& car = scene_.createObject("Car");
    MeshRenderer& body = car.addComponent<MeshRenderer>();
    Camera& camera = scene_.createObject("Camera", &car).addComponent<Camera>();
    RenderWorld& world = renderWorld(scene_);
    EXPECT_EQ(world.renderers.items().size(), 1u);
    EXPECT_EQ(world.cameras.items().size(), 1u);
    // Only the parent is switched off, yet the camera on the child object must leave the world
    // too.
    car.setActive(false);
    EXPECT_TRUE(world.renderers.items().empty());
    EXPECT_TRUE(world.cameras.items().empty());
    // Brings both components back, so that disabling the renderer and destroying the camera are
    // each tested from a registered state.
    car.setActive(true);
    body.setEnabled(false);
    EXPECT_TRUE(world.renderers.items().empty());
    scene_.destroy(camera.object());
    frames(1);
    EXPECT_TRUE(world.cameras.items().empty());
}

// The untagged camera is created first and stays enabled throughout, so a lookup that took the
// first camera, or fell back to any enabled one, would fail here.
TEST_F(HeadlessScene, MainCameraIsTheEnabledOneTaggedMainCamera) {
    scene_.createObject("Other").addComponent<Camera>();
    SceneObject& tagged = scene_.createObject("Main");
    tagged.setTag("MainCamera");
    Camera& main = tagged.addComponent<Camera>();
    EXPECT_EQ(Camera::main(scene_), &main);
    main.setEnabled(false);
    EXPECT_EQ(Camera::main(scene_), nullptr);
}

TEST_F(HeadlessScene, MirroredProjectionNegatesTheHorizontalAxis) {
    Camera& camera = scene_.createObject("Mirror").addComponent<Camera>();
    const Matrix4 plain = camera.projectionMatrix(1.5f);
    camera.mirrored = true;
    const Matrix4 flipped = camera.projectionMatrix(1.5f);
    EXPECT_FLOAT_EQ(flipped(0, 0), -plain(0, 0));
    EXPECT_FLOAT_EQ(flipped(1, 1), plain(1, 1));
}

TEST_F(HeadlessScene, ParticlesAreEmittedAgeAndDie) {
    ParticleSystem& smoke = scene_.createObject("Smoke").addComponent<ParticleSystem>();
    smoke.lifetime = {0.5f, 0.5f};
    smoke.maxParticles = 8;
    // Stopped first, so that only the explicit Emit calls add particles and the counts are exact.
    smoke.Stop();
    EXPECT_TRUE(smoke.invoke("Emit", 5));
    EXPECT_EQ(smoke.particleCount(), 5);
    // 5 live particles plus 10 asked for would be 15; the cap leaves 8.
    smoke.Emit(10);
    EXPECT_EQ(smoke.particleCount(), 8) << "capped at maxParticles";
    // 30 frames of 0.02 s are 0.6 s, just past the 0.5 s lifetime.
    frames(30);
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_FALSE(smoke.isPlaying());
}

TEST_F(HeadlessScene, PlayingEmitsAtTheRateAndGravityPullsDown) {
    SceneObject& emitter = scene_.createObject("Rain");
    ParticleSystem& rain = emitter.addComponent<ParticleSystem>();
    rain.emissionRate = 50;
    rain.lifetime = {10, 10};
    // With no starting speed, a downward velocity can come from gravity alone.
    rain.startSpeed = {0, 0};
    rain.gravity = 1;
    frames(50);  // one second
    // 50 a second for one second gives 50, and the 10 s lifetime means none has died yet. The
    // margin of 1 allows for rounding in the summed frame times.
    EXPECT_NEAR(rain.particleCount(), 50, 1);
    for (const Particle& p : rain.particles()) EXPECT_LT(p.velocity.y, 0);
    rain.Stop();
    const int count = rain.particleCount();
    // At the old rate these 0.2 s would add 10 particles. None is old enough to expire, so an
    // unchanged count shows that emission stopped.
    frames(10);
    EXPECT_EQ(rain.particleCount(), count);
}

TEST_F(HeadlessScene, TrailAddsSectionsOnlyAfterMovingFarEnoughAndKeepsTheNewest) {
    SceneObject& wheel = scene_.createObject("Wheel");
    Trail& trail = scene_.createObject("Trail", &wheel).addComponent<Trail>();
    trail.minVertexDistance = 0.5f;
    trail.maxPoints = 5;
    frames(3);
    EXPECT_EQ(trail.pointCount(), 1);
    EXPECT_EQ(trail.geometry(), nullptr);
    // 0.3 m is short of the 0.5 m minimum, so no section is added.
    wheel.transform().setPosition({0, 0, 0.3f});
    frames(1);
    EXPECT_EQ(trail.pointCount(), 1);
    for (int step = 1; step <= 10; ++step) {
        wheel.transform().setPosition({0, 0, step * 1.0f});
        frames(1);
    }
    EXPECT_EQ(trail.pointCount(), 5);
    const Mesh* strip = trail.geometry();
    ASSERT_NE(strip, nullptr);
    // The ten 1 m steps each add a section and the oldest are dropped, which leaves those at z =
    // 6, 7, 8, 9 and 10.
    EXPECT_NEAR(strip->bounds().min().z, 6, 1e-4f);
    EXPECT_NEAR(strip->bounds().size().x, trail.width, 1e-4f);
}

TEST(GraphicsQualityTest, ThreeNamedLevelsWithAntiAliasingAppliedWhenAsked) {
    EXPECT_EQ(GraphicsQuality::names(), (std::vector<std::string>{"Low", "Medium", "Ultra"}));
    // Passing false changes the level but holds anti-aliasing back until applyPendingChanges.
    GraphicsQuality::setLevel(2, false);
    EXPECT_EQ(GraphicsQuality::level(), 2);
    EXPECT_EQ(GraphicsQuality::appliedAntiAliasing(), 0);
    GraphicsQuality::applyPendingChanges();
    EXPECT_GT(GraphicsQuality::appliedAntiAliasing(), 0);
    LogCapture log;
    // Out of range: the request is logged and the level stays at 2.
    GraphicsQuality::setLevel(7);
    EXPECT_EQ(GraphicsQuality::level(), 2);
    EXPECT_TRUE(log.contains("quality level 7"));
    // Without the second argument anti-aliasing changes at once. This also leaves it at 0, which
    // matters because the setting is shared by the whole process.
    GraphicsQuality::setLevel(0);
    EXPECT_EQ(GraphicsQuality::appliedAntiAliasing(), 0);
}

TEST(MaterialTest, NamedPropertiesAndTheEmissionKeyword) {
    Material m("Brake");
    m.setColor("_EmissionColor", Color::red());
    EXPECT_EQ(m.getColor("_EmissionColor"), Color::red());
    // Setting the emission colour does not switch emission on; the keyword does that, through the
    // emission flag.
    EXPECT_FALSE(m.isKeywordEnabled("_EMISSION"));
    m.enableKeyword("_EMISSION");
    EXPECT_TRUE(m.emission);
    m.setColor("_Color", {1, 1, 1, 0.5f});
    EXPECT_TRUE(m.transparent());
    LogCapture log;
    m.setColor("_Sparkle", Color::blue());
    EXPECT_TRUE(log.contains("_Sparkle"));
}

// The material folder is a global setting, so TearDown clears it to keep later tests from reading
// this test content.
class MaterialFileTest : public testing::Test {
protected:
    void SetUp() override { setMaterialFolder(std::filesystem::path(LANEWAY_RENDER_TEST_CONTENT) / "materials"); }
    void TearDown() override { setMaterialFolder(std::nullopt); }
};

TEST_F(MaterialFileTest, LoadsByNameFromItsFile) {
    auto sky = resources().find<Material>("Demo Cloudy Sky");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->name(), "Demo Cloudy Sky");
    EXPECT_EQ(sky->shader, MaterialShader::Sky);
    EXPECT_FLOAT_EQ(sky->cloudiness, 0.8f);
    EXPECT_EQ(resources().find<Material>("Demo Cloudy Sky"), sky) << "one shared material per name";
}

TEST_F(MaterialFileTest, BrokenOrMissingFilesAreReportedOnceAndGetAStandIn) {
    for (const char* name : {"Broken", "No Such Material"}) {
        LogCapture log;
        auto material = resources().find<Material>(name);
        ASSERT_TRUE(material);
        EXPECT_EQ(material->color, Color::magenta());
        EXPECT_TRUE(log.contains(name));
        // Opened after the first lookup, so it holds only what the repeated lookup logs.
        LogCapture again;
        resources().find<Material>(name);
        EXPECT_TRUE(again.text().empty());
    }
}

TEST_F(MaterialFileTest, BrokenFileNamesTheFieldThatIsWrong) {
    EXPECT_THROW(
        {
            try {
                readMaterialFile(std::filesystem::path(LANEWAY_RENDER_TEST_CONTENT) / "materials" / "Broken.json");
            } catch (const std::exception& e) {
                EXPECT_NE(std::string(e.what()).find("colour"), std::string::npos) << e.what();
                // Thrown again so that EXPECT_THROW still sees it; swallowing it here would fail
                // the test.
                throw;
            }
        },
        std::exception);
}

TEST_F(MaterialFileTest, TextureNamesAGeneratedTextureAndARepeatWithinReason) {
    struct Case {
        // Spliced into the JSON object written for each case, after its material name.
        const char* fields;
        const char* complaint;  // empty: reads
    };
    const Case cases[] = {
        {R"("texture": "asphalt", "textureScale": 6)", ""},
        {R"("texture": "brick wallpaper.png")", "texture"},
        {R"("texture": "grass", "textureScale": 0)", "textureScale"},
        {R"("texture": "grass", "textureScale": -3)", "textureScale"},
    };
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("laneway-texture-" + std::to_string(::getpid()) + ".json");
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the file is read. Each case replaces the previous one's content.
        std::ofstream(file) << R"({"material": "Textured", )" << c.fields << "}";
        try {
            auto material = readMaterialFile(file);
            // Reached only when the file was read, which is right only for the case without a
            // complaint; the two values checked next are that case's own.
            EXPECT_STREQ(c.complaint, "") << c.fields;
            EXPECT_EQ(material->texture, "asphalt");
            EXPECT_FLOAT_EQ(material->textureScale, 6);
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.complaint), std::string::npos) << c.fields << ": " << e.what();
            // Needed beside the search above, because finding an empty string always succeeds: a
            // valid case that threw would otherwise pass.
            EXPECT_STRNE(c.complaint, "") << c.fields << ": " << e.what();
        }
    }
    std::filesystem::remove(file);
}

}  // namespace engine::test
