// The look of lit surfaces: generated textures, the screen's tone curve and contact shadows.
#include <epoxy/gl.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/TextureCache.h"
#include "tests/render/RenderFixture.h"

namespace engine::test {

class LookTest : public RenderFixture {
protected:
    // Only the sun lights the scene: no ambient, no fog.
    void darkenAmbient() {
        RenderSettings& settings = renderSettings(scene_);
        settings.ambientSkyColor = settings.ambientEquatorColor = settings.ambientGroundColor = Color::black();
        settings.fog = false;
    }
    static float brightness(Color c) { return (c.r + c.g + c.b) / 3; }
};

TEST_F(LookTest, GeneratedTextureIsMipmappedDownToOneTexelAndFilteredAsTheQualityAsks) {
    TextureCache cache;
    const TextureCache::Entry& asphalt = cache.get("asphalt", 1);
    ASSERT_NE(asphalt.texture, 0u);
    glBindTexture(GL_TEXTURE_2D, asphalt.texture);
    const int size = generatedTexture("asphalt")->size;
    int levels = 0;
    for (int width = size; width >= 1; width /= 2) ++levels;
    int lastWidth = 0, minFilter = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, levels - 1, GL_TEXTURE_WIDTH, &lastWidth);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(lastWidth, 1);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_NEAREST);
    EXPECT_FLOAT_EQ(asphalt.anisotropy, 1);
    // Ultra asks for four taps: granted as far as the driver goes.
    EXPECT_FLOAT_EQ(cache.get("asphalt", 4).anisotropy, std::min(4.0f, std::max(cache.driverAnisotropy(), 1.0f)));
    EXPECT_FLOAT_EQ(cache.get("asphalt", 1).anisotropy, 1);
    EXPECT_EQ(cache.get("no such texture").texture, 0u);
}

TEST_F(LookTest, TexturedGroundVariesAroundItsMaterialColour) {
    addCamera({0, 8, 0}, {90, 0, 0});
    addSun({90, 0, 0});
    auto plain = sharedMaterial("Plain Ground", {0.5f, 0.5f, 0.5f, 1}, MaterialShader::Lit);
    plain->smoothness = 0;
    MeshRenderer& ground = addShape("Plain Ground", {0, 0, 0}, MeshPrimitive::Plane, {40, 1, 40});
    const Picture untextured = draw();
    plain->texture = "asphalt";
    plain->textureScale = 2;
    ground.materials = {Resource<Material>("Plain Ground")};
    const Picture textured = draw();
    plain->texture.clear();
    auto spread = [](const Picture& p) {
        float low = 1, high = 0, sum = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const float v = p.at(x, y).g;
                low = std::min(low, v), high = std::max(high, v), sum += v;
            }
        return std::array<float, 3>{low, high, sum / (p.width * p.height)};
    };
    const auto before = spread(untextured), after = spread(textured);
    EXPECT_LT(before[1] - before[0], 0.02f);
    EXPECT_GT(after[1] - after[0], 0.08f);
    // The texture keeps the material's colour on average.
    EXPECT_NEAR(after[2], before[2], 0.08f);
}

// Light adds up linearly: a grey face the sun strikes at 60 degrees reads about 0.36 (a renderer
// without gamma would give 0.25), and white in full sun rolls off below clipping.
TEST_F(LookTest, GreysFollowTheScreensToneCurve) {
    struct Case {
        float grey, sunTurn, low, high;
    };
    const Case cases[] = {
        {0.5f, 60, 0.32f, 0.40f},
        {0.5f, 0, 0.50f, 0.60f},
        {1.0f, 0, 0.84f, 0.93f},
        {0.0f, 0, 0.00f, 0.02f},
    };
    addCamera({0, 0, -5});
    darkenAmbient();
    Light& sun = addSun();
    sun.intensity = 1;
    sun.color = Color::white();
    auto grey = sharedMaterial("Tone Grey", Color::white(), MaterialShader::Lit);
    grey->smoothness = 0;
    addShape("Tone Grey", {0, 0, 0}, MeshPrimitive::Box, {6, 6, 1});
    for (const Case& c : cases) {
        grey->color = {c.grey, c.grey, c.grey, 1};
        sun.transform().setEulerAngles({0, c.sunTurn, 0});
        const float seen = brightness(centre(draw()));
        EXPECT_GE(seen, c.low) << "grey " << c.grey << " at " << c.sunTurn << " degrees";
        EXPECT_LE(seen, c.high) << "grey " << c.grey << " at " << c.sunTurn << " degrees";
    }
}

// Without a shadow map (Low) the ground beside a moving body darkens; a kinematic one (a lift, a
// barrier arm) leaves it alone.
TEST_F(LookTest, GroundBesideAMovingBodyDarkensWithoutAShadowMap) {
    GraphicsQuality::setLevel(0);
    addCamera({0, 10, 0}, {90, 0, 0});
    addSun({90, 0, 0});
    sharedMaterial("Contact Ground", {0.8f, 0.8f, 0.8f, 1}, MaterialShader::Lit);
    addShape("Contact Ground", {0, 0, 0}, MeshPrimitive::Plane, {40, 1, 40});
    auto darkest = [this] {
        const Picture p = draw();
        float low = 1;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) low = std::min(low, brightness(p.at(x, y)));
        return low;
    };
    const float bare = darkest();
    // The car's roof is as bright as open ground: anything darker is the patch round its outline.
    MeshRenderer& car = addShape("Contact Ground", {0, 0.15f, 0}, MeshPrimitive::Box, {2, 0.3f, 4});
    Rigidbody& body = car.object().addComponent<Rigidbody>();
    body.useGravity = false;
    const float dynamic = darkest();
    body.isKinematic = true;
    const float kinematic = darkest();
    EXPECT_LT(dynamic, bare - 0.1f);
    EXPECT_NEAR(kinematic, bare, 0.03f);
}

// Ultra's glow spreads a bright lamp into the dark round it; the other levels leave the dark alone.
TEST_F(LookTest, BrightLightsGlowIntoTheirSurroundingsOnlyAtUltra) {
    addCamera({0, 0, -5});
    sharedMaterial("Lamp White", Color::white());
    addShape("Lamp White", {0, 0, 0}, MeshPrimitive::Box, {2, 2, 0.1f});
    const int beside = kWidth / 2 + 20;  // four pixels beyond the lamp's edge
    GraphicsQuality::setLevel(1);
    const Picture plain = draw();
    GraphicsQuality::setLevel(2);
    const Picture glowing = draw();
    GraphicsQuality::setLevel(0);
    EXPECT_TRUE(isBlack(plain.at(beside, kHeight / 2)));
    EXPECT_GT(brightness(glowing.at(beside, kHeight / 2)), 0.05f);
    EXPECT_TRUE(near(centre(glowing), Color::white()));
}

}  // namespace engine::test
