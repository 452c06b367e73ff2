#pragma once
// A running scene with test tones in the resource store, and measurements of the mix.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/GlobalAudioPause.h"
#include "engine/audio/SceneAudio.h"
#include "engine/core/Engine.h"

namespace engine::test {

// A sine of the given length and frequency, registered under its name.
inline std::shared_ptr<AudioClip> registerTone(const std::string& name, float seconds, float frequency = 440,
                                               float amplitude = 0.5f, int rate = AudioMixer::kSampleRate) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2.0f * 3.14159265f * frequency * static_cast<float>(i) / static_cast<float>(rate));
    auto clip = std::make_shared<AudioClip>(name, rate, 1, std::move(samples));
    resources().add<AudioClip>(name, clip);
    return clip;
}

inline float rms(const std::vector<float>& samples, int channel = -1) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (channel >= 0 && static_cast<int>(i % 2) != channel) continue;
        sum += double(samples[i]) * samples[i];
        ++count;
    }
    return count ? static_cast<float>(std::sqrt(sum / static_cast<double>(count))) : 0.0f;
}

class AudioSceneTest : public testing::Test {
protected:
    AudioSceneTest() {
        setGlobalAudioPause(false);
        registerTone("test/one second", 1.0f);
    }
    ~AudioSceneTest() override { setGlobalAudioPause(false); }

    AudioSource& addSource(const std::string& clip = "test/one second", SceneObject* object = nullptr) {
        SceneObject& o = object ? *object : scene.createObject("Speaker");
        auto& source = o.addComponent<AudioSource>();
        source.clip = Resource<AudioClip>(clip);
        return source;
    }
    // Runs frames of the given length until that much real time has passed.
    void run(float seconds, float frame = 1.0f / 60) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) engine.runFrame(frame);
    }
    // Renders the scene's mix directly (this advances the voices too).
    std::vector<float> render(int frames = 4800) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        scene.service<SceneAudio>().mixer().render(out.data(), frames);
        return out;
    }

    Engine engine;
    Scene& scene = engine.createEmptyScene("Audio");
};

}  // namespace engine::test
