/*
 * Checks the synthesised clips by measurement, and the cache and worker that deliver them. The
 * sound tests fetch clips by name from the resource store and measure level, steps and spectrum
 * with the helpers of ClipAnalysis.h. The cache tests point the CachedClips singleton at a scratch
 * directory, wait with finishPending where a song's samples come later, and put the default
 * directory back at the end. Store and singleton are shared by the whole process, so what one test
 * leaves set reaches the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ClipAnalysis.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/CachedClips.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/ClipLibrary.h"
#include "game/sounds/EngineSounds.h"
#include "game/sounds/MusicTracks.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "../prefs/ScratchDirectory.h"

namespace engine::test {
using namespace sounds;
namespace {

// Searching backwards from position 0 can only match at the very start, which makes this a prefix
// test.
bool isMusic(const std::string& name) { return name.rfind("Music ", 0) == 0; }
// Decides which rule for its ends a sound is held to. A new looping sound has to be named here, or
// the tests will demand that it start and end in silence.
bool isLoop(const std::string& name) {
    return name.rfind("Engine ", 0) == 0 || name == "Tyre Squeal" || name == "Rain";
}

// Songs are left out because the store hands them over before their samples exist, and the checks
// on these names measure samples straight away.
std::vector<std::string> soundNames() {
    std::vector<std::string> names = synthesisedClipNames();
    names.erase(std::remove_if(names.begin(), names.end(), isMusic), names.end());
    return names;
}

// Through the store, so each sound is built once for all the tests here.
std::shared_ptr<AudioClip> clipNamed(const std::string& name) { return resources().find<AudioClip>(name); }
std::shared_ptr<AudioClip> engineLoop(const EngineCharacter& character, EngineLayer layer, EngineThrottle throttle) {
    return clipNamed(engineClipName(character, layer, throttle));
}

// Gives the yardstick for a loop's seam. Fewer than two samples give 0.
float largestStep(const std::vector<float>& x) {
    float largest = 0;
    for (std::size_t i = 1; i < x.size(); ++i) largest = std::max(largest, std::fabs(x[i] - x[i - 1]));
    return largest;
}

// Level of the first channel between two times in seconds. The end is cut to the clip's length but
// the start is not, so from must lie inside the clip and not after to.
float windowRms(const AudioClip& clip, float from, float to) {
    const std::vector<float> all = channelOf(clip, 0);
    const auto first = static_cast<std::size_t>(from * static_cast<float>(clip.sampleRate()));
    const auto last = std::min(all.size(), static_cast<std::size_t>(to * static_cast<float>(clip.sampleRate())));
    return rmsOf(std::vector<float>(all.begin() + static_cast<long>(first), all.begin() + static_cast<long>(last)));
}

TEST(ClipLibraryTest, TheGameReachesEverySoundByNameThroughTheResourceStore) {
    std::vector<std::string> names = synthesisedClipNames();
    for (const char* expected : {"Engine Compact Low Accel", "Engine Muscle High Decel", "Tyre Squeal", "Horn",
                                 "Coin Pickup", "Nitro Burst", "Gear Click", "Countdown", "Menu Select", "Menu Back",
                                 "Rain", "Thunder"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    EXPECT_EQ(std::count_if(names.begin(), names.end(), isMusic), 3);
    // Each engine character has four loops: a low and a high layer, each for accelerating and
    // decelerating.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("Engine ", 0) == 0; }),
              4 * static_cast<long>(engineCharacters().size()));

    auto horn = resources().find<AudioClip>("Horn");
    ASSERT_TRUE(horn);
    EXPECT_EQ(horn->name(), "Horn");
    EXPECT_EQ(resources().find<AudioClip>("Horn"), horn);  // built once, then kept
}

TEST(ClipLibraryTest, UnknownNameGivesNoClipAndSaysSo) {
    LogCapture log;
    EXPECT_EQ(resources().find<AudioClip>("Kazoo Solo"), nullptr);
    EXPECT_TRUE(log.contains("Kazoo Solo"));
}

TEST(ClipLibraryTest, EverySoundIsAudibleInsideFullScaleAndClickFree) {
    for (const std::string& name : soundNames()) {
        SCOPED_TRACE(name);
        auto clip = clipNamed(name);
        ASSERT_TRUE(clip);
        const std::vector<float> samples = channelOf(*clip, 0);
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
        EXPECT_LT(peakOf(samples), 1.0f);
        // The rms is taken over the whole clip, so pauses and fading tails count against the floor
        // of 0.05.
        EXPECT_GT(rmsOf(samples), 0.05f);
        if (isLoop(name)) {
            // Seamless: going round from the end to the start is no bigger a step than any inside.
            EXPECT_LE(std::fabs(samples.front() - samples.back()), largestStep(samples));
        } else {
            // A one-shot has silence before and after it, so a first or last sample away from 0
            // would itself be a click.
            EXPECT_LT(std::fabs(samples.front()), 1e-3f);
            EXPECT_LT(std::fabs(samples.back()), 1e-3f);
        }
    }
}

TEST(ClipLibraryTest, SynthesisIsDeterministic) {
    for (const char* name : {"Engine Sport Low Accel", "Rain", "Thunder"}) {
        SCOPED_TRACE(name);
        // Calls the synthesis directly, because the store would return the same clip twice and
        // prove nothing. Both temporary clips live until the end of the full expression, so their
        // samples stay valid while they are compared.
        EXPECT_TRUE(std::ranges::equal(synthesiseClip(name)->samples(), synthesiseClip(name)->samples()));
    }
}

TEST(EngineLoopTest, HoldsNothingThatWouldAliasAtSixTimesPitch) {
    for (const EngineCharacter& character : engineCharacters())
        for (EngineLayer layer : {EngineLayer::Low, EngineLayer::High}) {
            auto clip = engineLoop(character, layer, EngineThrottle::Accel);
            SCOPED_TRACE(clip->name());
            // Pitch 6 moves a component at f to 6f, so only content below a sixth of half the
            // sample rate stays free of aliasing. At a rate of 48000, for example, that limit
            // would be 4000 Hz.
            EXPECT_LT(powerAbove(channelOf(*clip, 0), AudioMixer::kSampleRate, AudioMixer::kSampleRate / 2.0f / 6), 1e-6f);
        }
}

TEST(EngineLoopTest, PitchedSixTimesThroughTheMixerItsSpectrumMovesUpWhole) {
    auto clip = engineLoop(engineCharacters().front(), EngineLayer::Low, EngineThrottle::Accel);
    AudioMixer mixer;
    // At pitch 6 the 32768 frames rendered below use six times as many mixer-rate frames of the
    // clip, 196608, so the voice loops to keep sounding to the end of the buffer.
    mixer.start(clip, 0, {1, 1, 6, true, false});
    std::vector<float> out(2 * (1 << 15));
    mixer.render(out.data(), 1 << 15);
    std::vector<float> left(out.size() / 2);
    // Keeps the left channel of the interleaved mix. Its length is a power of two, so
    // powerSpectrum uses all of it.
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = out[2 * i];
    const float ratio = spectralCentroidHz(left, AudioMixer::kSampleRate) /
                        spectralCentroidHz(channelOf(*clip, 0), AudioMixer::kSampleRate);
    // Highs lost on the way, or folded back below their true frequency, would pull the ratio under
    // 6.
    EXPECT_NEAR(ratio, 6.0f, 0.6f);
}

TEST(EngineLoopTest, LayersDifferAsTheBlendNeeds) {
    for (const EngineCharacter& character : engineCharacters()) {
        SCOPED_TRACE(character.name);
        auto centroid = [&](EngineLayer layer, EngineThrottle throttle) {
            return spectralCentroidHz(channelOf(*engineLoop(character, layer, throttle), 0), AudioMixer::kSampleRate);
        };
        auto level = [&](EngineThrottle throttle) {
            return rmsOf(channelOf(*engineLoop(character, EngineLayer::Low, throttle), 0));
        };
        // The high loops run four times the firing rate, to meet the low ones pitched 4x higher.
        EXPECT_GT(centroid(EngineLayer::High, EngineThrottle::Accel), 2 * centroid(EngineLayer::Low, EngineThrottle::Accel));
        // Off throttle is quieter and duller.
        EXPECT_LT(level(EngineThrottle::Decel), level(EngineThrottle::Accel));
        EXPECT_LT(centroid(EngineLayer::Low, EngineThrottle::Decel), centroid(EngineLayer::Low, EngineThrottle::Accel));
    }
}

TEST(InterfaceSoundTest, CountdownGoLandsTwoSecondsAfterTheFirstBeep) {
    auto countdown = clipNamed("Countdown");
    EXPECT_GT(windowRms(*countdown, 0.0f, 0.15f), 0.1f);
    // Each beep must have died away before the next begins. The quiet windows stop short of 1 s
    // and 2 s, so that they do not catch the start of the following beep.
    EXPECT_LT(windowRms(*countdown, 0.6f, 0.95f), 0.01f);
    EXPECT_GT(windowRms(*countdown, 1.0f, 1.15f), 0.1f);
    EXPECT_LT(windowRms(*countdown, 1.6f, 1.99f), 0.01f);
    EXPECT_GT(windowRms(*countdown, 2.0f, 2.3f), 0.1f);
}

TEST(ClipExportTest, WavFilesAndStatisticsForListening) {
    // The files stay in a fixed folder after the test so that they can be listened to, under /tmp
    // when the variable is not set.
    const char* root = std::getenv("LANEWAY_TEST_TMP");
    const std::filesystem::path folder = std::filesystem::path(root ? root : "/tmp") / "audio-clips";
    std::filesystem::create_directories(folder);
    std::ofstream statistics(folder / "statistics.txt");
    for (const char* name : {"Engine Muscle Low Accel", "Engine Compact High Accel", "Horn", "Coin Pickup", "Rain"}) {
        auto clip = clipNamed(name);
        const std::filesystem::path file = folder / (std::string(name) + ".wav");
        writeWav(*clip, file);
        // The header takes 44 bytes and each 16-bit sample 2, counted over all channels. The size
        // is final here because writeWav closes its stream when it returns.
        EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * clip->samples().size()) << name;
        const std::vector<float> left = channelOf(*clip, 0);
        statistics << name << ": " << clip->length() << " s, rms " << rmsOf(left) << ", peak " << peakOf(left)
                   << ", centroid " << spectralCentroidHz(left, static_cast<float>(clip->sampleRate())) << " Hz, seam "
                   << seamJumpRatio(left) << "\n";
    }
    // The figures are there to be read by a person; only the state of the stream is checked.
    EXPECT_TRUE(statistics.good());
}

// A clip read back from the cache is the clip that was written; a damaged file is refused, removed and
// made again by the loader, and a write leaves no half file behind.
TEST(ClipCacheTest, ReadsBackWhatItWroteAndRefusesDamagedFiles) {
    LogCapture quiet;
    const ClipCache cache(laneway::testing::scratchDirectory());
    // Made directly and not fetched from the store, so the reference owes nothing to the cache
    // under test.
    const auto horn = synthesiseClip("Horn");
    ASSERT_TRUE(cache.write(*horn));
    const auto read = cache.read("Horn");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->frames(), horn->frames());
    EXPECT_EQ(read->sampleRate(), horn->sampleRate());
    EXPECT_TRUE(std::ranges::equal(read->samples(), horn->samples()));
    EXPECT_EQ(cache.read("Gear Click"), nullptr) << "never written";
    // The default-constructed iterator marks the end, so this counts directory entries: the one
    // clip and nothing else.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache.directory()), {}), 1) << "no temporary left";

    struct Damage {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*apply)(const std::filesystem::path&);
    };
    const Damage damages[] = {
        {"a flipped sample", [](const std::filesystem::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // Writes over the third byte from the end. The file keeps its length, so only a check
             // of its content can tell.
             io.seekp(static_cast<std::streamoff>(std::filesystem::file_size(f) - 3));
             io.put('\x5a');
         }},
        {"cut short", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2); }},
        {"not a clip", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "hello"; }},
        {"empty", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc); }},
    };
    for (const Damage& damage : damages) {
        // Written anew for each kind of damage, because the refused read of the round before
        // removed the file.
        ASSERT_TRUE(cache.write(*horn));
        damage.apply(cache.fileFor("Horn"));
        EXPECT_EQ(cache.read("Horn"), nullptr) << damage.what;
        EXPECT_FALSE(std::filesystem::exists(cache.fileFor("Horn"))) << damage.what;
    }

    // Through the loader: the damaged entry is rebuilt and stored again.
    CachedClips::instance().useDirectory(cache.directory());
    ASSERT_TRUE(cache.write(*horn));
    damages[0].apply(cache.fileFor("Horn"));
    const auto rebuilt = resources().find<AudioClip>("Horn");
    ASSERT_TRUE(rebuilt);
    EXPECT_TRUE(std::ranges::equal(rebuilt->samples(), horn->samples()));
    // The damaged file could not have been read, so a clip here means that the loader stored the
    // rebuilt one.
    EXPECT_TRUE(cache.read("Horn"));
    CachedClips::instance().useDirectory(ClipCache::defaultDirectory());
}

// A song is handed out at once, at its full length, and gets its samples from the worker.
TEST(ClipCacheTest, SongsArriveAtTheirFullLengthAndGetTheirSamplesLater) {
    CachedClips::instance().useDirectory(laneway::testing::scratchDirectory());
    const auto song = resources().find<AudioClip>("Music 2");
    ASSERT_TRUE(song);
    // The length has to be right before any samples exist, so it cannot be taken from their
    // number.
    EXPECT_GT(song->length(), 60.0f);
    // Blocks until the worker has nothing left to do; only after this may the samples be relied
    // on.
    CachedClips::instance().finishPending();
    ASSERT_TRUE(song->ready());
    // Songs are stereo, so there are two samples for each frame.
    EXPECT_EQ(song->samples().size(), static_cast<std::size_t>(song->frames()) * 2);
    EXPECT_TRUE(std::filesystem::exists(ClipCache(*CachedClips::instance().directory()).fileFor("Music 2")));
    CachedClips::instance().useDirectory(ClipCache::defaultDirectory());
}

// What the exit does: songs not yet begun are dropped and the worker ends, so nothing is made while
// the process takes down what making a song reads.
TEST(ClipCacheTest, StoppingDropsTheSongsNotYetBegunAndEndsTheWorker) {
    // The scratch directory keeps songs cached by earlier runs out of the test. One read back from
    // disk could be ready before stop is called.
    CachedClips::instance().useDirectory(laneway::testing::scratchDirectory());
    std::vector<std::shared_ptr<AudioClip>> songs;
    // The order matters: the last song waits behind the other two. Keeping the pointers lets the
    // test ask after it once the worker has ended.
    for (const char* name : {"Music 1", "Music 2", "Music 3"}) songs.push_back(resources().find<AudioClip>(name));
    CachedClips::instance().stop();
    // A song takes far longer to make than queueing three does, so the last was never begun.
    EXPECT_FALSE(songs.back()->ready());
    CachedClips::instance().finishPending();  // returns at once: nothing waits
    CachedClips::instance().useDirectory(ClipCache::defaultDirectory());
    // Loaded again, a dropped song is made as before.
    const auto again = resources().find<AudioClip>("Music 3");
    // Stopping is not final: a song requested afterwards has to set the work going again, or this
    // wait would leave it without samples.
    CachedClips::instance().finishPending();
    EXPECT_TRUE(again->ready());
}

}  // namespace
}  // namespace engine::test
