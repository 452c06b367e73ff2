// What the frame loop costs per component, and what copying a 100-object template costs.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"

using namespace engine;

namespace {
class Spinner : public Component {
public:
    float angle = 0;
    float speed = 90;
    void onUpdate() override { angle += speed * time().deltaTime(); }
    // With speed 90 and 0.02 s frames, an update adds 1.8 and a physics step takes off a
    // thousandth, so the angle levels off near 1800 instead of growing with the length of the run.
    void onPhysicsStep() override { angle *= 0.999f; }
};
LANEWAY_COMPONENT(Spinner) {
    t.field("angle", &Spinner::angle);
    t.field("speed", &Spinner::speed);
}

void FrameLoopPerComponent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    Scene& scene = engine.createEmptyScene("Bench");
    for (int i = 0; i < count; ++i) scene.createObject("Spinner").addComponent<Spinner>();
    // The first frame is run untimed, so one-off work on the new components stays out of the
    // figure.
    engine.runFrame(0.02f);
    for (auto _ : state) engine.runFrame(0.02f);  // one physics step, one update, one late update
    // Rate plus invert gives elapsed seconds divided by iterations times count: a 1 ms frame of
    // 10000 components comes out as 1e-7, that is 100 ns.
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameLoopPerComponent)->Arg(10000)->Unit(benchmark::kMicrosecond);

void InstantiateTemplate(benchmark::State& state) {
    Engine engine;
    Scene prototypes(nullptr, "prototypes");
    SceneObject& root = prototypes.createObject("Root");
    for (int i = 1; i < 100; ++i) {
        // Parts 1, 11, ... 91 hang from the root and the rest from the root's newest child, so
        // part 1 must come first. With the root that makes 100 objects, three levels deep.
        SceneObject& o = prototypes.createObject("Part", i % 10 == 1 ? &root : root.child(root.childCount() - 1));
        o.addComponent<Spinner>().speed = static_cast<float>(i);
    }
    Scene& scene = engine.createEmptyScene("Bench");
    for (auto _ : state) {
        SceneObject& copy = scene.instantiate(root);
        benchmark::DoNotOptimize(&copy);
        // Removing the copy is kept off the clock, so only instantiate is measured.
        state.PauseTiming();
        scene.destroy(copy);
        engine.runFrame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
