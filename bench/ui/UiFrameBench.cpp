// The per-frame cost of a large menu: laying it out and routing the pointer, building its triangles,
// and drawing them with OpenGL offscreen (Mesa's software renderer where there is no GPU).
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOverlayPass.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {
// A grid of buttons, each an image with a label: the size of the garage's busiest window, ten times over.
void buildMenu(Scene& scene, int buttons) {
    SceneObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<Canvas>();
    for (int i = 0; i < buttons; ++i) {
        SceneObject& b = scene.createObject("Button " + std::to_string(i), &canvas);
        auto& rt = b.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
        rt.position = {static_cast<float>(i % 20) * 64, static_cast<float>(i / 20) * 36};
        rt.size = {60, 32};
        auto& face = b.addComponent<Image>();
        face.cornerRadius = 8;
        face.shadowColor = {0, 0, 0, 0.4f};
        b.addComponent<Button>();
        SceneObject& label = scene.createObject("Label", &b);
        auto& lrt = label.addComponent<RectTransform>();
        lrt.anchorMin = {0, 0};
        lrt.anchorMax = {1, 1};
        lrt.size = {0, 0};
        auto& text = label.addComponent<Text>();
        text.text = "Item " + std::to_string(i);
        text.fontSize = 14;
        text.alignment = TextAlignment::MiddleCenter;
    }
}

void UiFrame(benchmark::State& state) {
    Engine engine;
    InputSystem input(engine);
    UiSystem ui(engine, input);
    buildMenu(engine.createEmptyScene("Menu"), static_cast<int>(state.range(0)));
    for (auto _ : state) engine.runFrame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UiFrame)->Arg(50)->Arg(400);

void UiPaint(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.createEmptyScene("Menu");
    buildMenu(scene, static_cast<int>(state.range(0)));
    UiDrawList list;
    for (auto _ : state) {
        list.clear();
        paintUserInterface(scene, {1280, 720}, list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UiPaint)->Arg(50)->Arg(400);

// Painting, uploading and drawing, waiting for the GPU to finish each frame.
void UiDraw(benchmark::State& state) {
    auto display = Display::openOffscreen(1280, 720);
    if (!display) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    Engine engine;
    Scene& scene = engine.createEmptyScene("Menu");
    buildMenu(scene, static_cast<int>(state.range(0)));
    UiOverlayPass pass;
    display->frame().bind();
    for (auto _ : state) {
        pass.drawOverlay(scene, 1280, 720);
        glFinish();
    }
    state.counters["draw calls"] = static_cast<double>(pass.lastDrawList().runs().size());
    state.counters["vertices"] = static_cast<double>(pass.lastDrawList().vertices().size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UiDraw)->Arg(50)->Arg(400)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
