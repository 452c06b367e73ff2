/*
 * Builds a small scene in code, renders it into a 160 by 90 offscreen display and returns the
 * pixels for checking. A test registers materials by name, adds a camera and shapes that refer to
 * those names, then calls draw(), which renders one frame and reads it back. The free functions
 * judge the picture with tolerances instead of comparing it with a stored image. Materials live in
 * the shared resource store, not in the fixture, so tests give them distinct names.
 */
#pragma once
// A scene drawn offscreen (no display needed) and small statistics over the pictures it gives.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderWorld.h"

namespace engine::test {

// Compares each channel on its own and ignores alpha. The default tolerance is about 15 steps of
// an 8-bit channel.
inline bool near(Color a, Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

inline int countPixels(const Picture& picture, const std::function<bool(Color)>& test) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) count += test(picture.at(x, y)) ? 1 : 0;
    return count;
}

// The three channels together may reach 5 of 255 steps (0.0196), so slight rounding still counts
// as black.
inline bool isBlack(Color c) { return c.r + c.g + c.b < 0.02f; }

// A shared material registered under a name of its own.
inline std::shared_ptr<Material> sharedMaterial(const std::string& name, Color colour,
                                                MaterialShader shader = MaterialShader::Unlit) {
    auto material = std::make_shared<Material>(name);
    material->color = colour;
    material->shader = shader;
    resources().add<Material>(name, material);
    return material;
}

class RenderFixture : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 90;

    void SetUp() override {
        display_ = Display::openOffscreen(kWidth, kHeight);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null service_. TearDown still runs, and resetting empty pointers does nothing.
        ASSERT_TRUE(display_) << "no offscreen OpenGL context";
        service_ = std::make_unique<RenderService>(*display_);
    }
    void TearDown() override {
        // The service was built on a reference to the display, so it has to go first.
        service_.reset();
        display_.reset();
    }

    // A camera at position looking along +Z (turned by the Euler angles), clearing to black.
    Camera& addCamera(Vector3 position = {0, 0, -5}, Vector3 euler = {}, std::string name = "Camera") {
        SceneObject& o = scene_.createObject(std::move(name));
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        Camera& camera = o.addComponent<Camera>();
        camera.clear = CameraClear::SolidColor;
        camera.backgroundColor = Color::black();
        return camera;
    }

    MeshRenderer& addShape(const std::string& material, Vector3 position, MeshPrimitive primitive = MeshPrimitive::Box,
                           Vector3 size = {1, 1, 1}) {
        SceneObject& o = scene_.createObject(material + " shape");
        o.transform().setPosition(position);
        MeshRenderer& renderer = o.addComponent<MeshRenderer>();
        MeshPart part;
        part.primitive = primitive;
        part.size = size;
        renderer.parts = {part};
        renderer.materials = {Resource<Material>(material)};
        return renderer;
    }

    Light& addSun(Vector3 euler = {50, 30, 0}) {
        SceneObject& o = scene_.createObject("Sun");
        o.transform().setEulerAngles(euler);
        return o.addComponent<Light>();
    }

    Picture draw() {
        service_->renderOnce(scene_);
        return display_->readFrame();
    }
    Color centre(const Picture& p) const { return p.at(p.width / 2, p.height / 2); }

    Engine engine_;
    // Initialised from engine_, which must therefore stay declared above it.
    Scene& scene_ = engine_.createEmptyScene("Render test");
    std::unique_ptr<Display> display_;
    std::unique_ptr<RenderService> service_;
};

}  // namespace engine::test
