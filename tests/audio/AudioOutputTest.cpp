/*
 * Tests which clock moves a scene's audio: the device that pulls the mix, or the engine's frames
 * when no device opens. Each test chooses the SDL driver through the environment before it opens
 * an AudioOutput on the fixture's engine, since the choice has to be in place by then.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

// SDL's built-in drivers: "dummy" pulls the mix on its own thread like a sound card, needing no hardware.
class AudioOutputTest : public AudioSceneTest {
protected:
    void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    // The environment belongs to the whole process, so the choice is taken back before other tests
    // run.
    ~AudioOutputTest() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(AudioOutputTest, DevicePullsTheSceneMixInRealTime) {
    useDriver("dummy");
    AudioOutput output(engine);
    ASSERT_TRUE(output.open());
    EXPECT_TRUE(output.isOpen());
    AudioSource& source = addSource();
    source.loop = true;
    source.Play();
    EXPECT_TRUE(scene.service<SceneAudio>().mixer().deviceDriven());
    engine.runFrame(1.0f / 60);  // the frame does not advance a device-driven clock
    // The five seconds only keep a device that never pulls from hanging the test.
    const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source.time() < 0.2f && std::chrono::steady_clock::now() < waitUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(source.time(), 0.2f);
}

TEST_F(AudioOutputTest, NewSceneIsPlayedByTheDevice) {
    useDriver("dummy");
    AudioOutput output(engine);
    ASSERT_TRUE(output.open());
    SceneAudio& first = scene.service<SceneAudio>();
    // Sharing ownership keeps the first mixer alive for the last check, even if the new scene
    // replaces the old one.
    std::shared_ptr<AudioMixer> firstMixer = first.sharedMixer();
    Scene& next = engine.createEmptyScene("Next");
    EXPECT_TRUE(next.service<SceneAudio>().mixer().deviceDriven());
    EXPECT_FALSE(firstMixer->deviceDriven());
}

TEST_F(AudioOutputTest, WithoutADeviceTheVirtualClockKeepsTime) {
    useDriver("no such driver");
    LogCapture log;
    AudioOutput output(engine);
    EXPECT_FALSE(output.open());
    EXPECT_FALSE(output.isOpen());
    EXPECT_TRUE(log.contains("no audio device"));
    AudioSource& source = addSource();
    source.Play();
    run(0.5f);
    // The tolerance of 0.02 s is a little more than one frame of 1/60 s.
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);
}

}  // namespace
}  // namespace engine::test
