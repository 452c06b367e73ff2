// Ghost laps: the stored form, playback between samples, the best-lap store and its damaged
// files, the JSON form and the ghost command.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/race/GhostBody.h"
#include "game/race/GhostCar.h"
#include "game/race/GhostCommand.h"
#include "game/race/GhostLap.h"
#include "game/race/GhostLapJson.h"
#include "game/race/GhostLapStore.h"
#include "game/race/GhostLaps.h"
#include "tests/prefs/ScratchDirectory.h"

namespace {
namespace fs = std::filesystem;
using engine::Quaternion;
using engine::Vector3;

// A car along a curve, sampled at the irregular times that 50 physics steps a second give.
GhostLap curvedLap(const std::string& track, float lapTime) {
    GhostLap lap;
    lap.track = track;
    lap.car = "Kestrel";
    lap.lapTime = lapTime;
    lap.splits = {lapTime / 3, 2 * lapTime / 3, lapTime};
    // Gives the steps 0, 3, 5, 8, 10 and so on: gaps of 0.06 s and 0.04 s in turn, so playback
    // cannot count on even spacing.
    for (int step = 0;; step += step % 5 == 0 ? 3 : 2) {
        // The last sample is pulled back to lapTime, so the lap ends on a sample at precisely its
        // own time and the loop stops there.
        const float t = std::min(step * 0.02f, lapTime);
        GhostSample s;
        s.time = t;
        s.position = {30 * std::sin(t * 0.3f), 0.1f * t, 30 * std::cos(t * 0.3f)};
        s.rotation = Quaternion::euler(0, t * 17, 0);
        s.steer = 10 * std::sin(t);
        // The spins keep growing past full turns, and the wheels differ from one another, so a
        // mix-up between them changes the stored bytes.
        s.spin = {t * 700, t * 700 + 1, 350 + t * 700, t * 690};
        s.brake = step % 7 == 0;
        s.nitro = t > lapTime / 2;
        lap.samples.push_back(s);
        if (t >= lapTime) break;
    }
    return lap;
}

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
// cannot be opened reads as an empty string.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // a test goes on to open the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Counts the copies that the store has set aside: files in the same folder whose names start with
// this file's name and ".unreadable-".
int filesBesideIt(const fs::path& file) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().rfind(file.filename().string() + ".unreadable-", 0) == 0) ++count;
    return count;
}

TEST(GhostLap, PlaybackOfAStoredLapHitsEverySampleWithinACentimetre) {
    const GhostLap recorded = curvedLap("Race1", 12.34f);
    const GhostLap stored = decodeGhostLap(encodeGhostLap(recorded));
    EXPECT_EQ(stored.track, "Race1");
    EXPECT_EQ(stored.car, "Kestrel");
    EXPECT_EQ(stored.splits, recorded.splits);
    ASSERT_EQ(stored.samples.size(), recorded.samples.size());
    for (const GhostSample& s : recorded.samples) {
        // Asked at the recorded times, where playback must land on the samples, with room left for
        // rounding in the stored form. Brake and nitro cannot be blended, so at a sample's own
        // time they must be that sample's and not those of the one before.
        const GhostSample played = stored.at(s.time);
        EXPECT_LT(engine::length(played.position - s.position), 0.01f) << "at " << s.time;
        EXPECT_LT(engine::angle(played.rotation, s.rotation), 0.1f) << "at " << s.time;
        EXPECT_EQ(played.brake, s.brake);
        EXPECT_EQ(played.nitro, s.nitro);
    }
}

TEST(GhostLap, BetweenSamplesThePoseIsInterpolatedAndAnglesTakeTheShortWay) {
    GhostLap lap;
    lap.lapTime = 0.1f;
    GhostSample a, b;
    a.time = 0;
    b.time = 0.1f;
    b.position = {1, 0, 2};
    b.rotation = Quaternion::euler(0, 90, 0);
    // From 350 to 10 the short way is 20 degrees forwards, so halfway is 360. Plain averaging
    // would give 180, with the wheel turning backwards.
    a.spin = {350, 0, 0, 0};
    b.spin = {10, 0, 0, 0};
    lap.samples = {a, b};
    const GhostSample half = lap.at(0.05f);
    EXPECT_NEAR(half.position.x, 0.5f, 1e-5f);
    EXPECT_NEAR(half.position.z, 1.0f, 1e-5f);
    EXPECT_NEAR(engine::angle(half.rotation, Quaternion::euler(0, 45, 0)), 0, 0.01f);
    // The remainder maps both 0 and 360 to 0, so either way of writing the angle passes.
    EXPECT_NEAR(std::remainder(half.spin[0], 360.0f), 0, 1e-3f);
    EXPECT_NEAR(lap.at(5).position.z, 2, 1e-6f) << "after the lap the ghost stays at its end";
}

TEST(GhostLap, FilesThatAreNotAGhostLapAreRefused) {
    const std::string good = encodeGhostLap(curvedLap("Race1", 3));
    std::string future = good;
    // Byte 8 belongs to the format version; the rest of the lap stays valid, so the version alone
    // has to cause the refusal.
    future[8] = 2;
    // Overwriting in place keeps the length right, so only a check of the numbers themselves can
    // refuse this one.
    std::string notFinite = good;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last sample ends with the fourth wheel's spin and one byte of flags.
    std::memcpy(notFinite.data() + notFinite.size() - 5, &nan, sizeof nan);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated in the header", good.substr(0, 10)},
        {"truncated in the samples", good.substr(0, good.size() - 7)},
        {"another program's file", "SQLite format 3" + std::string(100, '\0')},
        {"a later format version", future},
        {"bytes after the end", good + "x"},
        {"a number that is not finite", notFinite},
    };
    for (const auto& c : cases) EXPECT_THROW(decodeGhostLap(c.bytes), BadGhostLap) << c.what;
}

TEST(GhostLapStore, TheBestLapIsReplacedOnlyByAFasterOne) {
    const fs::path directory = laneway::testing::scratchDirectory();
    // The steps share one directory, and each starts from the file that the one before it left.
    // The second 60 is refused because an equal time does not count as faster.
    const struct {
        float offered;
        bool kept;
        float best;
    } steps[] = {{60, true, 60}, {61, false, 60}, {60, false, 60}, {58.5f, true, 58.5f}, {59, false, 58.5f}};
    for (const auto& step : steps) {
        GhostLapStore store(directory);
        EXPECT_EQ(store.offer(curvedLap("Race2", step.offered)), step.kept) << step.offered;
        // Read back by a fresh store: what the next race finds on disk.
        GhostLapStore next(directory);
        ASSERT_NE(next.best("Race2"), nullptr);
        EXPECT_FLOAT_EQ(next.best("Race2")->lapTime, step.best);
    }
    // A lap stored for one track must not turn up for another.
    EXPECT_EQ(GhostLapStore(directory).best("Race1"), nullptr);
    // A finished save leaves no temporary file beside the real one.
    EXPECT_FALSE(fs::exists(directory / "Race2.ghost.tmp"));
}

TEST(GhostLapStore, ADamagedOrForeignFileIsSetAsideLoggedAndReplaced) {
    const fs::path directory = laneway::testing::scratchDirectory();
    const std::string good = encodeGhostLap(curvedLap("Race1", 30));
    // The third file decodes without trouble but holds a Race3 lap under the name of Race1, so the
    // store has to compare the track inside with the one it was asked for.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"foreign", "<html>not a lap</html>"},
        {"another track's lap", encodeGhostLap(curvedLap("Race3", 30))},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, so the count of set-aside files is not mixed up with that
        // of another case.
        const fs::path file = directory / c.what / "Race1.ghost";
        writeFile(file, c.bytes);
        // Started before the store exists, so that whatever it logs about the file is captured.
        engine::LogCapture log;
        GhostLapStore store(file.parent_path());
        EXPECT_EQ(store.best("Race1"), nullptr) << c.what;
        EXPECT_TRUE(log.contains("kept as")) << c.what << ": " << log.text();
        ASSERT_EQ(filesBesideIt(file), 1) << c.what;
        // At 90 s this is slower than the 30 s lap in the file that was set aside. It is kept all
        // the same, because a file that was refused no longer counts as a best lap.
        EXPECT_TRUE(store.offer(curvedLap("Race1", 90))) << c.what;
        EXPECT_EQ(decodeGhostLap(readFile(file)).lapTime, 90) << c.what;
    }
}

TEST(GhostLapStore, TrackNamesThatAreNotPlainFileNamesAreRefused) {
    // The track name becomes part of a file name, so an empty one, or one with path separators,
    // dots that lead upwards or a line break, must be turned down before a path is made of it.
    for (const char* track : {"", "../prefs", "a/b", "Race1\n", ".."}) {
        EXPECT_FALSE(GhostLapStore::isTrackName(track)) << track;
        EXPECT_FALSE(GhostLapStore().offer(curvedLap(track, 10))) << track;
    }
    EXPECT_TRUE(GhostLapStore::isTrackName("Race 1_b-2"));
}

TEST(GhostLapJson, ExportedLapsReadBackTheSame) {
    const std::vector<GhostLap> laps{curvedLap("Race1", 5), curvedLap("Race2", 7)};
    const auto read = ghostLapsFromJson(ghostLapsToJson(laps));
    ASSERT_EQ(read.size(), 2u);
    // Comparing the encoded bytes covers the fields of the stored form in one check, and shows
    // that the numbers come through the JSON text unchanged.
    EXPECT_EQ(encodeGhostLap(read[1]), encodeGhostLap(laps[1]));
}

TEST(GhostCommand, ListExportImportAndClearWorkOnTheDataDirectory) {
    const fs::path data = laneway::testing::scratchDirectory();
    GhostLapStore(ghostDirectory(data)).offer(curvedLap("Race1", 61.25f));
    std::ostringstream out, err;
    EXPECT_EQ(runGhostCommand({"list"}, data, out, err), 0);
    // Searching backwards from position 0 can match only at the start of the text. It checks the
    // quoted track and car and the time with three decimals, and leaves the rest of the line open.
    EXPECT_EQ(out.str().rfind("\"Race1\"\t\"Kestrel\"\t61.250\t", 0), 0u) << out.str();
    const fs::path file = data / "ghosts.json";
    EXPECT_EQ(runGhostCommand({"export", file.string()}, data, out, err), 0);
    // Cleared before the import, so that the lap found afterwards can only have come from the
    // exported file.
    EXPECT_EQ(runGhostCommand({"clear"}, data, out, err), 0);
    EXPECT_EQ(GhostLapStore(ghostDirectory(data)).best("Race1"), nullptr);
    EXPECT_EQ(runGhostCommand({"import", file.string()}, data, out, err), 0) << err.str();
    ASSERT_NE(GhostLapStore(ghostDirectory(data)).best("Race1"), nullptr);
    EXPECT_FLOAT_EQ(GhostLapStore(ghostDirectory(data)).best("Race1")->lapTime, 61.25f);
}

TEST(GhostCommand, ABadImportChangesNothingAndUsageErrorsExitTwo) {
    const fs::path data = laneway::testing::scratchDirectory();
    GhostLapStore(ghostDirectory(data)).offer(curvedLap("Race1", 61));
    auto document = nlohmann::json::parse(ghostLapsToJson({curvedLap("Race1", 20), curvedLap("Race2", 20)}));
    // Only the second lap is broken, with two coordinates instead of three. The first, at 20 s,
    // would beat the stored 61 s, so an import that wrote laps before checking them all would be
    // noticed.
    document["laps"][1]["samples"][3]["position"] = {1, 2};
    const struct {
        const char* what;
        std::string text;
    } bad[] = {
        {"one lap of two is broken", document.dump()},
        {"not JSON", "{\"format\": "},
        {"another format", R"({"format": "laneway preferences", "version": 1, "preferences": {}})"},
        {"a later version", R"({"format": "laneway ghost laps", "version": 2, "laps": []})"},
        {"a track that is a path", R"({"format": "laneway ghost laps", "version": 1, "laps": [{"track": "../x",
            "car": "Kestrel", "lapTime": 1, "splits": [], "samples": []}]})"},
    };
    for (const auto& c : bad) {
        const fs::path file = data / "bad.json";
        writeFile(file, c.text);
        std::ostringstream out, err;
        EXPECT_EQ(runGhostCommand({"import", file.string()}, data, out, err), 1) << c.what;
        EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << c.what << ": " << err.str();
        // A fresh store reads from disk, so this sees what the failed import left there.
        GhostLapStore after(ghostDirectory(data));
        ASSERT_NE(after.best("Race1"), nullptr);
        EXPECT_FLOAT_EQ(after.best("Race1")->lapTime, 61) << c.what;
        EXPECT_EQ(after.best("Race2"), nullptr) << c.what;
    }
    // No command, a word too many, a missing file name and an unknown command are errors of usage
    // and give 2.
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{{}, {"list", "x"}, {"import"}, {"drop"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(runGhostCommand(words, data, out, err), 2);
    }
    std::ostringstream out, err;
    // The words are right here and only the file is absent, so this counts as a failed import,
    // with 1, and not as a usage error.
    EXPECT_EQ(runGhostCommand({"import", (data / "missing.json").string()}, data, out, err), 1);
}

TEST(GhostCar, GapsReadAsSignedHundredths) {
    // The sign follows the rounded value: -0.004 rounds to zero hundredths and must read "+0.00",
    // not "-0.00".
    const struct {
        float seconds;
        const char* label;
    } cases[] = {{0.42f, "+0.42"}, {-0.18f, "-0.18"}, {0, "+0.00"}, {-0.004f, "+0.00"}, {12.345f, "+12.35"}, {-3.1f, "-3.10"}};
    for (const auto& c : cases) EXPECT_EQ(GhostCar::gapLabel(c.seconds), c.label) << c.seconds;
}

// The track is the same for all of these laps, so they compete for one track's best and differ
// only in car and time.
GhostLap lapIn(const std::string& car, float lapTime) {
    GhostLap lap = curvedLap("Race1", lapTime);
    lap.car = car;
    return lap;
}

// The installed stores and the preference store are the game's own; each case starts from fresh ones.
class PerCarGhostLaps : public ::testing::Test {
protected:
    PerCarGhostLaps() {
        engine::installPreferences(nullptr);
        installGhostLaps(std::make_unique<GhostLapStore>(directory));
    }
    ~PerCarGhostLaps() override {
        // What is installed is shared by the whole test program, so it is taken out again;
        // otherwise the next test would find this one's store and switch.
        installGhostLaps(nullptr);
        engine::installPreferences(nullptr);
    }
    void keepPerCar(bool on) { engine::preferences().setInt(kGhostPerCarPreference, on ? 1 : 0); }

    engine::Engine engine;
    // Members are set up before the constructor's body runs, so the path is ready when the store
    // is made from it.
    const fs::path directory = laneway::testing::scratchDirectory();
};

TEST_F(PerCarGhostLaps, EachCarKeepsItsOwnBestLapApartFromTheTracks) {
    // With the switch on, an offer counts towards both the track's best and the car's own. The
    // three offers below leave 60 for the track, 60 for Kestrel and 70 for Marlin, whose 75 is
    // refused.
    keepPerCar(true);
    offerGhostLap(lapIn("Kestrel", 60));
    offerGhostLap(lapIn("Marlin", 70));  // slower than the track's best, but Marlin's best
    offerGhostLap(lapIn("Marlin", 75));
    // With the switch off the car's name plays no part: Marlin then races against the track's 60,
    // which Kestrel drove.
    const struct {
        bool perCar;
        const char* car;
        float ghost;
    } cases[] = {{true, "Kestrel", 60}, {true, "Marlin", 70}, {false, "Marlin", 60}, {false, "Kestrel", 60}};
    for (const auto& c : cases) {
        keepPerCar(c.perCar);
        // As the next race finds them: fresh stores reading the disk.
        installGhostLaps(std::make_unique<GhostLapStore>(directory));
        const GhostLap* ghost = bestGhostLap("Race1", c.car);
        ASSERT_NE(ghost, nullptr) << c.car << " per car " << c.perCar;
        EXPECT_FLOAT_EQ(ghost->lapTime, c.ghost) << c.car << " per car " << c.perCar;
    }
    EXPECT_TRUE(fs::exists(directory / "Race1.ghost"));
    EXPECT_TRUE(fs::exists(directory / "cars" / "Marlin" / "Race1.ghost"));
    // A car with no lap of its own has no ghost while the player races per car.
    keepPerCar(true);
    EXPECT_EQ(bestGhostLap("Race1", "Viper"), nullptr);
    // Clearing the best laps clears each car's too.
    EXPECT_TRUE(GhostLapStore(directory).clear());
    EXPECT_FALSE(fs::exists(directory / "cars" / "Marlin" / "Race1.ghost"));
    EXPECT_FALSE(fs::exists(directory / "Race1.ghost"));
}

TEST_F(PerCarGhostLaps, WithoutTheSwitchNoCarLapsAreKeptAndAnotherCarsFileIsSetAside) {
    // The switch has not been set yet, so the offer must not create a folder for cars.
    offerGhostLap(lapIn("Marlin", 70));
    EXPECT_FALSE(fs::exists(directory / "cars"));
    // The lap itself is valid, but it lies in Kestrel's folder and names Marlin. It must not be
    // played as Kestrel's best, so the store logs it and sets it aside, as it does with a damaged
    // file.
    writeFile(directory / "cars" / "Kestrel" / "Race1.ghost", encodeGhostLap(lapIn("Marlin", 50)));
    engine::LogCapture log;
    keepPerCar(true);
    EXPECT_EQ(bestGhostLap("Race1", "Kestrel"), nullptr);
    EXPECT_TRUE(log.contains("was driven in \"Marlin\"")) << log.text();
    EXPECT_EQ(filesBesideIt(directory / "cars" / "Kestrel" / "Race1.ghost"), 1);
}

TEST(GhostBody, TheGhostShowsItsNitroFlameWhileTheLapUsedNitro) {
    engine::LogCapture quiet;
    engine::Engine engine;
    // Static, so it outlives the engine that it is installed into.
    static engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
    catalog.install(engine);
    auto& scene = engine.createEmptyScene("Ghost Test");
    const auto car = engine::resources().find<engine::ObjectTemplate>("Marlin");
    // Asserted because the template is dereferenced below to build the body.
    ASSERT_TRUE(car);
    GhostBody body = buildGhostBody(scene, *car);
    ASSERT_NE(body.nitroFlame, nullptr);
    const GhostLap lap = curvedLap("Race1", 10);  // nitro in its second half
    // Nitro is on after 5 s of this 10 s lap, so the flame has to be off, on and off again. Going
    // back to 2 s catches a flame that is switched on but never off.
    for (float t : {1.0f, 7.0f, 2.0f}) {
        poseGhostBody(body, lap.at(t));
        EXPECT_EQ(body.nitroFlame->activeInHierarchy(), lap.at(t).nitro) << t;
    }
}

}  // namespace
