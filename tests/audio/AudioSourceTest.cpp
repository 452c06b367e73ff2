/*
 * Drives AudioSource components in a running scene and checks what a caller sees: isPlaying, time
 * and the rendered mix. The fixture supplies the engine, the scene and a 1 s tone, and clears the
 * global pause before and after each test. Calling run moves the audio by whole frames of 1/60 s,
 * hence the usual tolerance of 0.02 s. Calling render mixes directly and moves the voices too, so
 * its place in a test matters.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/core/FieldCodec.h"

namespace engine::test {
namespace {

using AudioSourceTest = AudioSceneTest;

TEST_F(AudioSourceTest, ClipEndsAndSourceStopsPlaying) {
    AudioSource& source = addSource();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    run(0.9f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.9f, 0.02f);
    run(0.2f);
    EXPECT_FALSE(source.isPlaying());
    // A source that has ended reports exactly 0, not the length of its clip.
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWraps) {
    AudioSource& source = addSource();
    source.loop = true;
    source.Play();
    run(2.5f);
    EXPECT_TRUE(source.isPlaying());
    // After 2.5 s a 1 s loop has gone round twice, which leaves 0.5 s.
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);
}

TEST_F(AudioSourceTest, PitchScalesHowLongAClipLasts) {
    struct Case {
        float pitch;
        float stillPlayingAt;
        float endedBy;
    };
    // Pitch 2 makes the 1 s clip last 0.5 s and pitch 0.5 makes it last 2 s. The two times of each
    // case lie on either side of that end, at least three frames away from it.
    for (Case c : {Case{2.0f, 0.45f, 0.55f}, Case{0.5f, 1.9f, 2.1f}, Case{1.0f, 0.95f, 1.05f}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& source = addSource();
        source.pitch = c.pitch;
        source.Play();
        run(c.stillPlayingAt);
        EXPECT_TRUE(source.isPlaying());
        run(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, PositionSetBeforePlayIsWherePlayStarts) {
    AudioSource& source = addSource();
    // No voice exists yet, so the source has to keep the position for the next Play. From 0.75 s,
    // 0.2 s more still plays and a further 0.1 s passes the end.
    source.setTime(0.75f);
    EXPECT_FLOAT_EQ(source.time(), 0.75f);
    source.Play();
    run(0.2f);
    EXPECT_NEAR(source.time(), 0.95f, 0.02f);
    run(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PositionSetWhilePlayingSeeksAndIsClampedToTheClip) {
    AudioSource& source = addSource();
    source.Play();
    source.setTime(0.5f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
    source.setTime(-3.0f);
    EXPECT_NEAR(source.time(), 0.0f, 1e-3f);
    source.setTime(30.0f);
    // The bound takes in any position up to the clip's length, so it leaves open whether a seek to
    // the end also ends the source.
    EXPECT_LE(source.time(), 1.0f);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseGoesOnFromIt) {
    AudioSource& source = addSource();
    source.Play();
    run(0.3f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    const float paused = source.time();
    // Two seconds outlast the clip, so a clock that ran on during the pause would show.
    run(2.0f);
    EXPECT_FLOAT_EQ(source.time(), paused);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    run(0.3f);
    EXPECT_NEAR(source.time(), paused + 0.3f, 0.02f);
}

TEST_F(AudioSourceTest, PlayOnAPausedSourceResumesIt) {
    AudioSource& source = addSource();
    source.Play();
    run(0.4f);
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // No frame runs after the second Play, so a restart would read 0 here.
    EXPECT_NEAR(source.time(), 0.4f, 0.02f);
}

TEST_F(AudioSourceTest, StopRewindsAndPlayRestarts) {
    AudioSource& source = addSource();
    source.Play();
    run(0.5f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    source.Play();
    // Had Play resumed at 0.5 s instead of restarting, this run would bring the clip to its end.
    run(0.5f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseSilencesAndFreezesWithoutStoppingSources) {
    AudioSource& source = addSource();
    source.Play();
    run(0.2f);
    setGlobalAudioPause(true);
    const float paused = source.time();
    run(1.5f);
    // Unlike Pause, the global pause leaves isPlaying true. The 1.5 s just run would have used up
    // the 0.8 s left of the clip if time had not been frozen.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), paused);
    EXPECT_EQ(rms(render()), 0.0f);
    setGlobalAudioPause(false);
    // A sine of amplitude 0.5 has an rms of about 0.35, so 0.1 leaves room for gain and for a ramp
    // at the start.
    EXPECT_GT(rms(render()), 0.1f);
}

TEST_F(AudioSourceTest, DisabledSourceIsSilentAndDoesNotStart) {
    AudioSource& source = addSource();
    source.setEnabled(false);
    source.Play();
    run(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(rms(render()), 0.0f);

    source.setEnabled(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Disabling ends isPlaying at once, although the voice still has its fade to render.
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    render(AudioMixer::kRampFrames);  // the short fade-out that avoids a click
    EXPECT_EQ(rms(render()), 0.0f);
}

TEST_F(AudioSourceTest, SourceOnInactiveObjectDoesNotStart) {
    SceneObject& holder = scene.createObject("Holder");
    AudioSource& source = addSource("test/one second", &holder);
    // The source itself stays enabled; its inactive object alone has to block Play.
    holder.setActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnCreatePlaysWhenEnabled) {
    SceneObject& holder = scene.createObject("Holder");
    // The object is inactive while the source is set up, so that activation finds both the clip
    // and the flag in place.
    holder.setActive(false);
    auto& source = holder.addComponent<AudioSource>();
    source.clip = Resource<AudioClip>("test/one second");
    source.playOnCreate = true;
    EXPECT_FALSE(source.isPlaying());
    holder.setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, SourceWithoutClipDoesNothing) {
    AudioSource& source = addSource("test/no such clip");
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, AudioKeepsRunningWhenTimeScaleIsZero) {
    AudioSource& source = addSource();
    source.Play();
    // Only game time stops at scale 0. The mixer goes by the real frame time that run passes in.
    engine.time().setTimeScale(0);
    run(0.5f);
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);
}

TEST_F(AudioSourceTest, SceneWidePauseAndResume) {
    AudioSource& first = addSource();
    AudioSource& second = addSource();
    AudioSource& idle = addSource();
    first.Play();
    second.Play();
    scene.service<SceneAudio>().pauseAll();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_FALSE(second.isPlaying());
    run(0.5f);
    scene.service<SceneAudio>().unpauseAll();
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    // Resuming must touch only what pauseAll had paused, so a source that was never played stays
    // idle.
    EXPECT_FALSE(idle.isPlaying());
    EXPECT_NEAR(first.time(), 0.0f, 0.02f);
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilent) {
    AudioSource& source = addSource();
    source.loop = true;
    source.Play();
    scene.destroy(source.object());
    run(0.1f);
    // Lets the fade of the orphaned voice run out, so that the next render can be held to complete
    // silence and the voice count to 0.
    render(480);
    EXPECT_EQ(rms(render()), 0.0f);
    EXPECT_EQ(scene.service<SceneAudio>().mixer().activeVoiceCount(), 0);
}

TEST_F(AudioSourceTest, OperationsAndAuthoredFieldsWorkByName) {
    AudioSource& source = addSource();
    const TypeInfo& type = source.typeInfo();
    ReadContext context;
    // Here read takes Json into the field and write gives the field back as Json, which is why
    // isPlaying is looked at through write below.
    type.findField("volume")->read(erased(source), Json(3.0), context);
    type.findField("loop")->read(erased(source), Json(true), context);
    EXPECT_EQ(static_cast<float>(source.volume), 1.0f);  // clamped to 0..1
    EXPECT_TRUE(source.loop);
    EXPECT_TRUE(source.invoke("Play"));
    EXPECT_EQ(type.findField("isPlaying")->write(erased(source)), Json(true));
    EXPECT_TRUE(source.invoke("Pause"));
    EXPECT_TRUE(source.invoke("UnPause"));
    EXPECT_TRUE(source.invoke("Stop"));
    EXPECT_EQ(type.findField("isPlaying")->write(erased(source)), Json(false));
}

TEST(UnitFloatTest, AssignmentsAreClamped) {
    AudioSource source;
    // The clamp belongs to the field's type, so a plain assignment on a source outside any scene
    // is enough to show it: -2 becomes 0, 7 becomes 1 and 0.25 stays as it is.
    source.volume = -2.0f;
    EXPECT_EQ(static_cast<float>(source.volume), 0.0f);
    source.volume = 0.25f;
    EXPECT_EQ(static_cast<float>(source.volume), 0.25f);
    source.spatialBlend = 7.0f;
    EXPECT_EQ(static_cast<float>(source.spatialBlend), 1.0f);
}

}  // namespace
}  // namespace engine::test
