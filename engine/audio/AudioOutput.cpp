/*
 * Feeds the current scene's mixer to an SDL audio device. open starts the device and attaches the
 * mixer, sceneLoaded swaps in the next scene's, and pull renders whichever is attached on SDL's
 * audio thread. mutex_ guards that pointer between the threads.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SceneAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// About 10 ms: short enough for a gear click to land on time, long enough not to starve.
constexpr int kDeviceBufferFrames = 512;
}  // namespace

AudioOutput::AudioOutput(Engine& engine) : engine_(engine) { engine_.addService(*this); }

AudioOutput::~AudioOutput() {
    engine_.removeService(*this);
    // Closing the device ends the callbacks, which use this object and its mixer, so it comes
    // before the rest is torn down.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (mixer_) mixer_->setDeviceDriven(false);
}

bool AudioOutput::open() {
    if (device_ != 0) return true;
    if (!subsystemStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::warning(std::string("no audio device, playing silently: ") + SDL_GetError());
            return false;
        }
        // Remembered even if opening the device fails below, so a retry does not start the
        // subsystem twice and the destructor quits it once.
        subsystemStarted_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioMixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::kChannels;
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = &AudioOutput::pull;
    wanted.userdata = this;
    // No allowed changes: SDL converts whatever the hardware wants from exactly this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        log::warning(std::string("no audio device, playing silently: ") + SDL_GetError());
        return false;
    }
    attach(engine_.scene());
    // SDL opens devices paused, so the mixer is in place before the first pull.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::sceneLoaded(Scene& scene) {
    if (device_ != 0) attach(scene);
}

void AudioOutput::attach(Scene& scene) {
    std::shared_ptr<AudioMixer> next = scene.service<SceneAudio>().sharedMixer();
    next->setDeviceDriven(true);
    std::shared_ptr<AudioMixer> previous;
    {
        std::lock_guard lock(mutex_);
        // pull holds the same lock while rendering, so after this swap the old mixer is no longer
        // being rendered here.
        previous = std::exchange(mixer_, std::move(next));
    }
    // Released here, on the game thread, never inside the device callback.
    if (previous && previous != mixer_) previous->setDeviceDriven(false);
}

void AudioOutput::pull(void* self, std::uint8_t* stream, int bytes) {
    auto& output = *static_cast<AudioOutput*>(self);
    // A stereo float frame is 8 bytes, so 4096 bytes are 512 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    std::lock_guard lock(output.mutex_);
    if (output.mixer_) output.mixer_->render(reinterpret_cast<float*>(stream), frames);
    else std::memset(stream, 0, static_cast<std::size_t>(bytes));
}

}  // namespace engine
