#pragma once
// The sound card: an SDL playback device (48 kHz stereo) that pulls the active scene's mixer from its
// own thread. Created by the windowed game; the headless runner never makes one. When no device can be
// opened it logs a warning and every scene keeps its virtual clock, so the game plays on silently.
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/core/EngineService.h"

namespace engine {

class AudioMixer;
class Engine;

class AudioOutput : public EngineService {
public:
    // Joins the engine's services; open() then starts the device.
    explicit AudioOutput(Engine& engine);
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool open();
    bool isOpen() const { return device_ != 0; }

    void sceneLoaded(Scene& scene) override;

private:
    static void pull(void* self, std::uint8_t* stream, int bytes);
    void attach(Scene& scene);

    Engine& engine_;
    std::mutex mutex_;  // guards mixer_ against the device thread
    std::shared_ptr<AudioMixer> mixer_;
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
};

}  // namespace engine
