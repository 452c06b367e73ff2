// Shipped scenes drawn on desktop OpenGL 3.3 and on OpenGL ES 3.0 from the very same scene state:
// the pictures must agree by pixel statistics (coarse cell means and the share of clearly differing
// pixels), so the renderer and the user interface run unchanged on what phones have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Display.h"
#include "engine/render/RenderService.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kCells = 8;  // an 8x8 grid of cells, each compared by its mean colour

struct Drawn {
    Picture picture;
    bool desktop = false;
};

Drawn drawOn(GraphicsApi api, Scene& scene) {
    Drawn drawn;
    auto display = Display::openOffscreen(kWidth, kHeight, api);
    if (!display) return drawn;
    drawn.desktop = epoxy_is_desktop_gl();
    {
        RenderService service(*display);
        service.renderOnce(scene);
        drawn.picture = display->readFrame();
    }
    return drawn;
}

float channel(const Picture& p, int x, int y, int c) {
    return p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4 + c] / 255.0f;
}

// The largest difference of any cell's mean in any colour channel.
float worstCellDifference(const Picture& a, const Picture& b) {
    float worst = 0;
    const int cw = a.width / kCells, ch = a.height / kCells;
    for (int cy = 0; cy < kCells; ++cy)
        for (int cx = 0; cx < kCells; ++cx)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int y = cy * ch; y < (cy + 1) * ch; ++y)
                    for (int x = cx * cw; x < (cx + 1) * cw; ++x) sum += channel(a, x, y, c) - channel(b, x, y, c);
                worst = std::max(worst, static_cast<float>(std::fabs(sum) / (cw * ch)));
            }
    return worst;
}

// The share of pixels where some channel differs by more than 8/255.
float shareDiffering(const Picture& a, const Picture& b) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::fabs(channel(a, x, y, c) - channel(b, x, y, c)) > 8.0f / 255) {
                    ++differing;
                    break;
                }
    return static_cast<float>(differing) / (a.width * a.height);
}

float spread(const Picture& p) {
    float lo = 1, hi = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const float v = channel(p, x, y, 1);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    return hi - lo;
}

class GlesParity : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        installPreferences(std::make_unique<PreferenceStore>());
        catalog.install(engine);
    }
    void TearDown() override { installPreferences(nullptr); }

    Engine engine;
    AssetCatalog catalog{LANEWAY_ASSET_DIR};
    InputSystem input{engine};
    UiSystem ui{engine, input};
};

TEST_P(GlesParity, TheSceneLooksTheSameOnBothApis) {
    ASSERT_TRUE(engine.loadSceneNow(GetParam()));
    for (int i = 0; i < 30; ++i) engine.runFrame(1.0f / 60);
    const Drawn desktop = drawOn(GraphicsApi::DesktopGL33, engine.scene());
    const Drawn es = drawOn(GraphicsApi::GLES30, engine.scene());
    ASSERT_EQ(desktop.picture.width, kWidth) << "no OpenGL 3.3 context";
    ASSERT_EQ(es.picture.width, kWidth) << "no OpenGL ES 3.0 context";
    EXPECT_TRUE(desktop.desktop);
    EXPECT_FALSE(es.desktop) << "the ES display must really be ES";
    EXPECT_GT(spread(es.picture), 0.3f) << "the scene was drawn, not just cleared";
    EXPECT_LT(worstCellDifference(desktop.picture, es.picture), 2.0f / 255);
    EXPECT_LT(shareDiffering(desktop.picture, es.picture), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, GlesParity, ::testing::Values("StartGame", "Race1"));

}  // namespace
