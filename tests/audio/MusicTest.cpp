#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "ClipAnalysis.h"
#include "game/sounds/MusicTracks.h"

namespace engine {
// Names the song in test output instead of dumping its bytes.
inline void PrintTo(const SongPlan& plan, std::ostream* out) { *out << plan.name; }
}  // namespace engine

namespace engine::test {
using namespace sounds;
namespace {

class MusicTrackTest : public testing::TestWithParam<SongPlan> {};

float correlation(const std::vector<float>& a, const std::vector<float>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    return static_cast<float>(ab / std::sqrt(aa * bb));
}

// One song per case: composing is the slow part, so each is made once and checked for everything.
TEST_P(MusicTrackTest, IsALongPleasantStereoSongThatBuildsAndBreathes) {
    const SongPlan& plan = GetParam();
    auto clip = composeSong(plan);
    EXPECT_EQ(clip->name(), plan.name);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_GE(clip->length(), 60.0f);
    EXPECT_EQ(clip->frames(), songFrames(plan)) << "the length known beforehand";

    const std::vector<float> left = channelOf(*clip, 0), right = channelOf(*clip, 1);
    EXPECT_LT(std::max(peakOf(left), peakOf(right)), 1.0f);
    EXPECT_GT(rmsOf(left), 0.08f);
    EXPECT_LT(rmsOf(left), 0.3f);
    EXPECT_LT(correlation(left, right), 0.98f);  // wide, not mono
    EXPECT_GT(correlation(left, right), 0.3f);   // but one song, not two
    // Brightness of a mix, not of a whistle or a rumble.
    const float centroid = spectralCentroidHz(left, static_cast<float>(clip->sampleRate()));
    EXPECT_GT(centroid, 300.0f);
    EXPECT_LT(centroid, 2500.0f);

    // Never silent before the outro, and the choruses carry more than the intro.
    const float bar = 240.0f / plan.beatsPerMinute;
    auto sectionRms = [&](int fromBar, int toBar) {
        const auto first = static_cast<std::size_t>((0.4f + static_cast<float>(fromBar) * bar) * static_cast<float>(clip->sampleRate()));
        const auto last = static_cast<std::size_t>((0.4f + static_cast<float>(toBar) * bar) * static_cast<float>(clip->sampleRate()));
        return rmsOf(std::vector<float>(left.begin() + static_cast<long>(first), left.begin() + static_cast<long>(last)));
    };
    for (int b = 0; b < kSongBars - 4; b += 2) EXPECT_GT(sectionRms(b, b + 2), 0.02f) << "bars " << b << "-" << b + 2;
    EXPECT_GT(sectionRms(12, 20), 1.5f * sectionRms(0, 4));
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicTrackTest, testing::ValuesIn(musicTracks()),
                         [](const testing::TestParamInfo<SongPlan>& info) {
                             std::string name = info.param.name;
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
}  // namespace engine::test
