/*
 * Checks how a source's place and motion become left gain, right gain and pitch. The first half
 * calls the pure functions with literal poses and settings, so each rule is tested without a
 * scene. The second half plays a looping source through the engine: a test moves the source, runs
 * a frame so the audio side picks up the new pose, and then measures either the rendered level or
 * how far the play position advanced.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SpatialAudio.h"

namespace engine::test {
namespace {

TEST(LogarithmicRolloffTest, FollowsMinOverDistanceBetweenTheLimits) {
    struct Case {
        float distance;
        float expected;
    };
    // With limits 5 and 500 the gain is 5 / distance: 5 / 10 = 0.5 and 5 / 50 = 0.1. Below 5 it
    // stays at 1, which also covers distance 0, and past 500 it holds at 5 / 500 = 0.01 instead of
    // fading to silence.
    for (Case c : {Case{0, 1}, Case{3, 1}, Case{5, 1}, Case{10, 0.5f}, Case{50, 0.1f}, Case{500, 0.01f},
                   Case{5000, 0.01f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(logarithmicRolloff(c.distance, 5, 500), c.expected, 1e-5f);
    }
}

TEST(SpatialiseTest, PlainStereoIgnoresPlacement) {
    // A blend of 0 must win over everything else: the source is 100 to the side, moves at 50 and
    // has doppler set to 1, yet gains and pitch stay exactly 1.
    const SpatialMix mix = spatialise({}, {{100, 0, 0}, {50, 0, 0}}, {0, 1, 500, 1});
    EXPECT_EQ(mix.left, 1.0f);
    EXPECT_EQ(mix.right, 1.0f);
    EXPECT_EQ(mix.pitch, 1.0f);
}

TEST(SpatialiseTest, PansTowardsTheSideOfTheSoundRelativeToTheListenersFacing) {
    const SpatialMix ahead = spatialise({}, {{0, 0, 1}, {}}, {1, 1, 500, 0});
    EXPECT_NEAR(ahead.left, 1.0f, 1e-5f);
    EXPECT_NEAR(ahead.right, 1.0f, 1e-5f);
    const SpatialMix right = spatialise({}, {{1, 0, 0}, {}}, {1, 1, 500, 0});
    EXPECT_GT(right.right, 4 * right.left);
    // Turned to face +X, the same sound is straight ahead.
    const SpatialMix turned = spatialise({{}, Quaternion::euler({0, 90, 0}), {}}, {{1, 0, 0}, {}}, {1, 1, 500, 0});
    // A yaw of 90 degrees turns the forward axis from +Z to +X, so panning has to use the
    // direction in the listener's own frame.
    EXPECT_NEAR(turned.left, turned.right, 1e-4f);
}

TEST(SpatialiseTest, DopplerRaisesApproachingAndLowersReceding) {
    const ListenerPose listener;
    // For a speed of sound near 340 m/s, approaching at 30 gives about 340 / 310 = 1.10 and
    // receding about 340 / 370 = 0.92, so both bounds leave some room.
    EXPECT_GT(dopplerPitch(listener, {{0, 0, 100}, {0, 0, -30}}, 1), 1.05f);
    EXPECT_LT(dopplerPitch(listener, {{0, 0, 100}, {0, 0, 30}}, 1), 0.95f);
    EXPECT_EQ(dopplerPitch(listener, {{0, 0, 100}, {0, 0, 30}}, 0), 1.0f);
    // Even faster than sound the factor stays finite and positive.
    const float extreme = dopplerPitch(listener, {{0, 0, 100}, {0, 0, -5000}}, 1);
    // At 5000 the plain formula would divide by a negative number, so the speed has to be limited
    // first.
    EXPECT_GT(extreme, 1.0f);
    EXPECT_LT(extreme, 4.0f);
}

using SceneSpatialTest = AudioSceneTest;

TEST_F(SceneSpatialTest, LoudnessFallsWithDistanceFromTheListener) {
    SceneObject& camera = scene.createObject("Main Camera");
    camera.addComponent<AudioListener>();
    AudioSource& source = addSource();
    source.spatialBlend = 1.0f;
    source.minDistance = 5;
    source.maxDistance = 500;
    source.loop = true;
    source.Play();
    float previous = 1e9f;
    for (float distance : {2.0f, 10.0f, 40.0f, 160.0f}) {
        SCOPED_TRACE(distance);
        source.transform().setPosition({0, 0, distance});
        engine.runFrame(0);  // one frame to follow the move; no motion, so no doppler
        // This block is rendered and dropped so that the gain ramp to the new distance is over
        // before the level is measured.
        render(AudioMixer::kRampFrames);
        const float level = rms(render());
        // 0.5 / sqrt(2) is the RMS of a sine with peak 0.5, about 0.354. At 10 the rolloff halves
        // it to about 0.177.
        const float expected = 0.5f / std::sqrt(2.0f) * logarithmicRolloff(distance, 5, 500);
        EXPECT_NEAR(level, expected, expected * 0.05f);
        EXPECT_LT(level, previous);
        previous = level;
    }
}

TEST_F(SceneSpatialTest, TheFirstEnabledListenerHears) {
    SceneObject& near = scene.createObject("Near");
    auto& first = near.addComponent<AudioListener>();
    SceneObject& far = scene.createObject("Far");
    far.transform().setPosition({0, 0, 1000});
    far.addComponent<AudioListener>();
    EXPECT_EQ(scene.service<SceneAudio>().listener(), &first);
    // No frame runs between the disabling and the query, so the choice of listener must already be
    // up to date when asked.
    first.setEnabled(false);
    EXPECT_EQ(scene.service<SceneAudio>().listenerPose().position.z, 1000.0f);
}

TEST_F(SceneSpatialTest, MovingSourceIsDopplerShifted) {
    SceneObject& camera = scene.createObject("Main Camera");
    camera.addComponent<AudioListener>();
    AudioSource& source = addSource();
    source.spatialBlend = 1.0f;
    source.loop = true;
    source.transform().setPosition({0, 0, 100});
    source.Play();
    // Coming at the listener at 40 m/s: the clip runs faster than real time.
    const float frame = 1.0f / 60;
    const float start = source.time();
    for (int i = 0; i < 30; ++i) {
        source.transform().setPosition(source.transform().position() + Vector3{0, 0, -40 * frame});
        engine.runFrame(frame);
    }
    // Thirty frames last 0.5 s, and the source only comes from 100 to 80, so it approaches
    // throughout. The shift should be near 340 / 300 = 1.13; 1.08 is the lower bound.
    EXPECT_GT(source.time() - start, 0.5f * 1.08f);
}

TEST_F(SceneSpatialTest, TeleportIsNotHeardAsADopplerChirp) {
    SceneObject& camera = scene.createObject("Main Camera");
    camera.addComponent<AudioListener>();
    AudioSource& source = addSource();
    source.spatialBlend = 1.0f;
    source.loop = true;
    source.transform().setPosition({0, 0, 100});
    source.Play();
    engine.runFrame(1.0f / 60);
    // Taken as a speed this jump would be 5400 m/s. The frame before it gives the engine an
    // earlier position to compare with.
    source.transform().setPosition({0, 0, 10});  // a respawn: 90 m in one frame
    const float before = source.time();
    engine.runFrame(1.0f / 60);
    EXPECT_NEAR(source.time() - before, 1.0f / 60, 1e-3f);
}

}  // namespace
}  // namespace engine::test
