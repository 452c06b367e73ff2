// What the sound costs: mixing 64 voices (the goal is under 2% of one core), keeping their time
// headless, the per-frame work of a scene with 64 placed sources, and how long the first use of a sound
// takes to synthesise.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/CachedClips.h"
#include "engine/audio/ClipLibrary.h"
#include "game/sounds/EngineSounds.h"
#include "engine/audio/SceneAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"

namespace {

constexpr int kVoices = 64;
constexpr int kBlockFrames = 512;  // what the device asks for at a time

// A realistic spread: engine loops at many pitches, squeal, rain and one song (its samples ready).
std::vector<std::string> voiceClips() {
    std::vector<std::string> names;
    for (const std::string& name : engine::synthesisedClipNames())
        if (name.rfind("Engine ", 0) == 0) names.push_back(name);
    names.push_back("Tyre Squeal");
    names.push_back("Rain");
    names.push_back("Music 3");
    for (const std::string& name : names) engine::resources().find<engine::AudioClip>(name);
    engine::CachedClips::instance().finishPending();
    return names;
}

// Times each iteration and reports the percentage of one core that real-time playback would take.
class RealTimeShare {
public:
    explicit RealTimeShare(double audioSecondsPerIteration) : audioSeconds_(audioSecondsPerIteration) {}
    void begin() { started_ = std::chrono::steady_clock::now(); }
    void end() { spent_ += std::chrono::steady_clock::now() - started_; }
    void report(benchmark::State& state) const {
        const double audio = audioSeconds_ * static_cast<double>(state.iterations());
        state.counters["percent_of_one_core"] = 100.0 * std::chrono::duration<double>(spent_).count() / audio;
    }

private:
    double audioSeconds_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::duration spent_{};
};

void MixSixtyFourVoices(benchmark::State& state) {
    engine::AudioMixer mixer;
    const std::vector<std::string> clips = voiceClips();
    for (int v = 0; v < kVoices; ++v) {
        auto clip = engine::resources().find<engine::AudioClip>(clips[static_cast<std::size_t>(v) % clips.size()]);
        mixer.start(clip, 0.01 * v, {0.2f, 0.15f, 1.0f + 0.07f * static_cast<float>(v % 70), true, false});
    }
    std::vector<float> block(2 * kBlockFrames);
    RealTimeShare share(static_cast<double>(kBlockFrames) / engine::AudioMixer::kSampleRate);
    for (auto _ : state) {
        share.begin();
        mixer.render(block.data(), kBlockFrames);
        benchmark::DoNotOptimize(block.data());
        share.end();
    }
    share.report(state);
}
BENCHMARK(MixSixtyFourVoices)->Unit(benchmark::kMicrosecond);

// The same voices kept in time without a device, one 1/60 s frame at a time, as a headless scene does.
void KeepTimeForSixtyFourVoicesHeadless(benchmark::State& state) {
    engine::AudioMixer mixer;
    const std::vector<std::string> clips = voiceClips();
    for (int v = 0; v < kVoices; ++v) {
        auto clip = engine::resources().find<engine::AudioClip>(clips[static_cast<std::size_t>(v) % clips.size()]);
        mixer.start(clip, 0.01 * v, {0.2f, 0.15f, 1.0f + 0.07f * static_cast<float>(v % 70), true, false});
    }
    RealTimeShare share(1.0 / 60);
    for (auto _ : state) {
        share.begin();
        mixer.advance(1.0 / 60);
        share.end();
    }
    share.report(state);
}
BENCHMARK(KeepTimeForSixtyFourVoicesHeadless)->Unit(benchmark::kNanosecond);

// A game frame of audio work: placing 64 moving 3D sources, updating their voices and mixing the frame.
void SceneWithSixtyFourPlacedSources(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.createEmptyScene("Bench");
    scene.createObject("Main Camera").addComponent<engine::AudioListener>();
    const std::vector<std::string> clips = voiceClips();
    std::vector<engine::AudioSource*> sources;
    for (int v = 0; v < kVoices; ++v) {
        auto& source = scene.createObject("Car").addComponent<engine::AudioSource>();
        source.clip = engine::Resource<engine::AudioClip>(clips[static_cast<std::size_t>(v) % clips.size()]);
        source.loop = true;
        source.spatialBlend = 1.0f;
        source.transform().setPosition({static_cast<float>(v % 8) * 10, 0, static_cast<float>(v / 8) * 10});
        source.Play();
        sources.push_back(&source);
    }
    const float frame = 1.0f / 60;
    RealTimeShare share(frame);
    for (auto _ : state) {
        for (engine::AudioSource* source : sources) {
            source->transform().setPosition(source->transform().position() + engine::Vector3{0.3f, 0, 0});
            source->pitch = 1.0f + 0.5f * static_cast<float>(engine.time().frameCount() % 8);
        }
        share.begin();
        engine.runFrame(frame);
        share.end();
    }
    share.report(state);
}
BENCHMARK(SceneWithSixtyFourPlacedSources)->Unit(benchmark::kMicrosecond);

void SynthesiseEngineLoop(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(sounds::synthesiseEngineLoop(sounds::engineCharacters()[1], sounds::EngineLayer::Low,
                                                              sounds::EngineThrottle::Accel));
}
BENCHMARK(SynthesiseEngineLoop)->Unit(benchmark::kMillisecond);

void SynthesiseClip(benchmark::State& state, const char* name) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::synthesiseClip(name));
}
BENCHMARK_CAPTURE(SynthesiseClip, Rain, "Rain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SynthesiseClip, Horn, "Horn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SynthesiseClip, Song, "Music 1")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
