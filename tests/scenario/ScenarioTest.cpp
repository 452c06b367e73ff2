/*
 * Feeds short scripts to the scenario runner and checks both the result and the text it prints.
 * Each script goes through run(), which empties the output and starts a new runner under the name
 * "test", so messages begin like "test:2:". A script with a bad line is Malformed and runs
 * nothing, while a command or expectation that does not hold as it runs gives Failed. The engine
 * lives for the whole test, so a later script can work on what an earlier one loaded.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/content/AssetCatalog.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scenario/ScenarioRunner.h"
#include "tests/content/FixtureComponents.h"

using namespace engine;

class Scenarios : public ::testing::Test {
protected:
    Engine engine;
    AssetCatalog catalog{std::filesystem::path(LANEWAY_TEST_FIXTURES) / "assets"};
    std::ostringstream out;
    void SetUp() override { catalog.install(engine); }
    ScenarioResult run(const std::string& script) {
        // Many checks look for text that must be absent, and output left from an earlier script
        // would upset them.
        out.str("");
        return ScenarioRunner(engine, out).runText(script, "test");
    }
};

// Covers the syntax in one passing script: a comment after a command, exact and approximate
// comparison, an object reference compared by its path, and quotes around words with spaces. The
// clicks check relies on the Click call two lines before it.
TEST_F(Scenarios, ExpectationsThatHoldPass) {
    EXPECT_EQ(run("load Spinning\n"
                  "frames 2   # a comment\n"
                  "expect-field Counter ConeCounter conesAtCreation == 4\n"
                  "expect-field Rig Pointer speed ~= 2.5\n"
                  "expect-field Rig Pointer target == \"Rig/Arm/Hand\"\n"
                  "call Sign Label SetText \"Lap 2\"\n"
                  "call Sign Label Click\n"
                  "expect-text Sign \"Lap 2\"\n"
                  "expect-field Sign Label clicks >= 1\n"
                  "echo done\n"),
              ScenarioResult::Passed)
        << out.str();
    EXPECT_NE(out.str().find("done"), std::string::npos);
}

TEST_F(Scenarios, AFailedExpectationStopsTheRunAndSaysWhatWasSeen) {
    // The speed is 2.5, so the second line fails. The message must give that line's number and the
    // value found, and the echo on the third line must not run.
    EXPECT_EQ(run("load Spinning\nexpect-field Rig Pointer speed > 3\necho unreachable\n"), ScenarioResult::Failed);
    EXPECT_NE(out.str().find("test:2: failed"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("speed is 2.5"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("unreachable"), std::string::npos);
}

TEST_F(Scenarios, MalformedScriptsAreRejectedBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* problem;
    } cases[] = {{"echo start\nteleport Car\n", "unknown command"},
                 {"frames\n", "usage: frames N"},
                 {"expect-text Sign \"unclosed\n", "not closed"},
                 {"load Tiny\nwait soon\n", "SECONDS"}};
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script), ScenarioResult::Malformed) << c.script;
        EXPECT_NE(out.str().find(c.problem), std::string::npos) << out.str();
    }
    // The bad command is on the second line, so a runner that checked each line only on reaching
    // it would already have printed "start".
    run("echo start\nteleport Car\n");
    EXPECT_EQ(out.str().find("start\n"), std::string::npos) << "nothing ran";
}

// Arguments are checked with their line, before anything runs: NaN, infinities, counts beyond a day,
// keys no device has, field paths that cannot be walked, and text that is not UTF-8 are malformed.
TEST_F(Scenarios, BadArgumentValuesOnAnyLineAreRejectedBeforeTheFirstRuns) {
    // Some values parse as numbers but do not fit: 1e300 is beyond a float, 1e400 beyond a double
    // and the 25-digit index beyond 64 bits. The byte 0xFF cannot occur in UTF-8 text.
    const std::pair<const char*, const char*> cases[] = {
        {"wait nan", "SECONDS"},
        {"wait inf", "SECONDS"},
        {"wait -1", "SECONDS"},
        {"wait 1e30", "SECONDS"},
        {"frames 1e30", "N must"},
        {"frames inf", "N must"},
        {"frames 1.5", "N must"},
        {"key-down NoSuchKey", "not a key name"},
        {"key-up \"\"", "not a key name"},
        {"axis Horizontal nan", "finite"},
        {"axis Horizontal 1e300", "finite"},
        {"expect-field Rig Pointer speed[x] == 1", "FIELD"},
        {"expect-field Rig Pointer speed[] == 1", "FIELD"},
        {"expect-field Rig Pointer speed[1234567890123456789012345] == 1", "FIELD"},
        {"expect-field Rig Pointer speed[0 == 1", "FIELD"},
        {"expect-field Rig Pointer speed is 1", "OP"},
        {"expect-pref Currency is 1", "OP"},
        {"set-pref \"bad\xffkey\" int 1", "UTF-8"},
        {"set-pref Name string \"bad\xff\"", "not a string"},
        {"call Sign Label SetText 1e400", "ARG"},
        {"safe-area 0 -5 0 0", "not a margin"},
        {"safe-area 0 0 inf 0", "not a margin"},
        {"touch-screen maybe", "yes or no"},
        {"place Rig 0 nan 0 0", "finite"},
        {"place Rig 0 0 0 north", "finite"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_EQ(run(std::string("echo start\nframes 1\n") + line + "\n"), ScenarioResult::Malformed) << line;
        EXPECT_NE(out.str().find(problem), std::string::npos) << line << ": " << out.str();
        EXPECT_NE(out.str().find("test:3: malformed"), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("start\n"), std::string::npos) << line << ": nothing ran";
    }
}

TEST_F(Scenarios, PlacePutsAnObjectAtAPoseOrInAnotherObjectsFrame) {
    // The numbers are x, y, z and a yaw in degrees.
    ASSERT_EQ(run("load Spinning\nplace Rig 10 2 -4 90\n"), ScenarioResult::Passed) << out.str();
    const Transform& rig = engine.scene().find("Rig")->transform();
    EXPECT_NEAR((rig.position() - Vector3{10, 2, -4}).length(), 0, 1e-4f);
    EXPECT_NEAR((rig.forward() - Vector3{1, 0, 0}).length(), 0, 1e-4f) << "a yaw of 90 faces +x";
    // With an object named last, the pose is taken in that object's frame. The rig stands at (10,
    // 2, -4) facing +x, so 5 units forward gives (15, 2, -4), and a yaw of 0 keeps the rig's
    // direction.
    ASSERT_EQ(run("place Sign 0 0 5 0 Rig\n"), ScenarioResult::Passed) << out.str();
    const Transform& sign = engine.scene().find("Sign")->transform();
    EXPECT_NEAR((sign.position() - Vector3{15, 2, -4}).length(), 0, 1e-3f) << "5 m ahead of the rig";
    EXPECT_NEAR((sign.forward() - rig.forward()).length(), 0, 1e-4f);
    // Names are looked up when the line runs, so an unknown object gives Failed and not Malformed.
    EXPECT_EQ(run("place Nobody 0 0 0 0\n"), ScenarioResult::Failed);
    EXPECT_NE(out.str().find("no active object named or tagged \"Nobody\""), std::string::npos) << out.str();
    EXPECT_EQ(run("place Rig 0 0 0 0 Nowhere\n"), ScenarioResult::Failed);
    EXPECT_NE(out.str().find("Nowhere"), std::string::npos) << out.str();
}

TEST_F(Scenarios, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The literal is split because a hex escape takes in every hex digit after it: without the
    // break, the "e" of echo would become part of \xBF.
    EXPECT_EQ(run("\xEF\xBB\xBF" "echo hi\n"), ScenarioResult::Passed) << out.str();
    EXPECT_EQ(out.str(), "hi\n");
}

TEST_F(Scenarios, SplittingHonoursQuotesAndEscapes) {
    std::vector<std::string> words;
    std::string problem;
    // The quotes group words and are dropped, \" gives a plain quote mark, and the # outside
    // quotes starts a comment, so three words remain.
    ASSERT_TRUE(splitScenarioLine(R"(expect-text "Speed Text" "say \"hi\"" # note)", words, problem));
    EXPECT_EQ(words, (std::vector<std::string>{"expect-text", "Speed Text", "say \"hi\""}));
}

TEST_F(Scenarios, PreferencesAreWrittenAndCheckedWithTheirTypes) {
    installPreferences(std::make_unique<PreferenceStore>());
    EXPECT_EQ(run("set-pref Currency int 70000\n"
                  "set-pref Volume float 0.5\n"
                  "set-pref \"Game Mode\" string \"SINGLE PLAYER\"\n"
                  "expect-pref Currency >= 70000\n"
                  "expect-pref Volume < 0.75\n"
                  "expect-pref \"Game Mode\" == \"SINGLE PLAYER\"\n"),
              ScenarioResult::Passed)
        << out.str();
    EXPECT_EQ(preferences().getInt("Currency"), 70000);
    // A missing preference is found out only by running the line, so it gives Failed. A value that
    // does not fit its type, or an unknown type name, is already Malformed.
    EXPECT_EQ(run("expect-pref Missing == 1\n"), ScenarioResult::Failed);
    EXPECT_EQ(run("set-pref Currency int lots\n"), ScenarioResult::Malformed);
    EXPECT_EQ(run("set-pref Currency double 1\n"), ScenarioResult::Malformed);
    // Preferences are installed globally, so the store is taken out again for the tests that
    // follow.
    installPreferences(nullptr);
}
