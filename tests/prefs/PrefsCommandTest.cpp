// `laneway prefs`: what a player or tester sees when looking at and repairing a store.
#include "engine/prefs/PrefsCommand.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PreferencePrinting.h"
#include "DiskFull.h"
#include "ScratchDirectory.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataDirectory.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// What one command produced. The tests below expect code 0 for success, 1 for a command that
// failed and 2 for wrong usage.
struct Result {
    int code;
    std::string out;
    std::string err;
};

// Runs the command inside the test process with string streams for its output, then checks the
// result by opening the store itself. Each command and each `openStore` call opens the file anew,
// so what one sees of another's work came through the disk.
class PrefsCommand : public ::testing::Test {
protected:
    Result run(const std::vector<std::string>& args) { return runIn(dataDir, args); }
    static Result runIn(const fs::path& dir, const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int code = runPrefsCommand(args, dir, out, err);
        return {code, out.str(), err.str()};
    }
    std::unique_ptr<PreferenceStore> openStore() const { return PreferenceStore::open(preferenceFile(dataDir)); }

    fs::path scratch = laneway::testing::scratchDirectory();
    // Only named here, not created, so that tests can tell whether a command creates it.
    fs::path dataDir = scratch / "data";
};

TEST_F(PrefsCommand, SetThenGetEachType) {
    // Each row is key, type, the text given to `set` and the text expected from `get`. `get`
    // prints a string without quotes, unlike `list`, so the empty string prints as a bare newline.
    const std::vector<std::vector<std::string>> cases{
        {"Currency", "int", "-25000", "-25000"},
        {"Red 0", "float", "0.5", "0.5"},
        {"Vehicle Lock3", "string", "UNLOCKED", "UNLOCKED"},
        {"Game Mode", "string", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run({"set", c[0], c[1], c[2]}).code, 0) << c[0];
        const Result got = run({"get", c[0]});
        EXPECT_EQ(got.code, 0) << c[0];
        EXPECT_EQ(got.out, c[3] + "\n");
    }
    // Reading with typed getters shows that the command stored a real int and float; text would
    // yield the default 0.
    auto store = openStore();
    EXPECT_EQ(store->getInt("Currency"), -25000);
    EXPECT_EQ(store->getFloat("Red 0"), 0.5f);
}

TEST_F(PrefsCommand, ListShowsSortedKeysWithTypes) {
    {
        // The block destroys this store before the command opens the same file.
        auto store = openStore();
        store->setString("Vehicle Lock1", "UNLOCKED");
        store->setInt("Currency", 700);
        store->setFloat("Best Race Time 0", 61.25f);
    }
    const Result listed = run({"list"});
    EXPECT_EQ(listed.code, 0);
    EXPECT_EQ(listed.out,
              "\"Best Race Time 0\"\tfloat\t61.25\n"
              "\"Currency\"\tint\t700\n"
              "\"Vehicle Lock1\"\tstring\t\"UNLOCKED\"\n");
}

TEST_F(PrefsCommand, GetOfAMissingKeyFails) {
    const Result got = run({"get", "Currency"});
    EXPECT_EQ(got.code, 1);
    EXPECT_EQ(got.out, "");
    // The message goes to the error stream and names the key, while standard output stays empty
    // for scripts that read it.
    EXPECT_NE(got.err.find("\"Currency\""), std::string::npos) << got.err;
}

TEST_F(PrefsCommand, UsageErrorsChangeNothing) {
    openStore()->setInt("Currency", 5);
    // No arguments at all is an error too. 2147483648 is one more than a 32-bit int can hold,
    // "12x" has a tail after the number, and "inf" and "nan" are refused even though C++ can parse
    // them as floats.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"remove", "Currency"},
        {"list", "extra"},
        {"get"},
        {"set", "Currency", "int"},
        {"set", "Currency", "long", "5"},
        {"set", "Currency", "int", "12x"},
        {"set", "Currency", "int", "2147483648"},
        {"set", "Currency", "int", "1.5"},
        {"set", "Currency", "float", "inf"},
        {"set", "Currency", "float", "nan"},
        {"set", "Currency", "float", ""},
        {"set", "bad\xffkey", "int", "1"},
        {"set", "Name", "string", "bad\xff"},
        {"get", "bad\xffkey"},
        {"export"},
    };
    for (const auto& args : cases) {
        const Result result = run(args);
        EXPECT_EQ(result.code, 2) << ::testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage:"), std::string::npos);
    }
    // One comparison after all the cases: the original entry is unchanged and no other key has
    // appeared.
    EXPECT_EQ(openStore()->keys(), (std::vector<PreferenceEntry>{{"Currency", 5}}));
}

TEST_F(PrefsCommand, ExportThenImportIntoAnotherStoreKeepsEverything) {
    {
        auto store = openStore();
        store->setInt("Currency", 123456);
        // 0.3 has no exact binary form, so the exported number needs enough digits to read back as
        // the same float.
        store->setFloat("Alpha Glass 2", 0.3f);
        store->setString("Race LockCity Loop", "UNLOCKED");
    }
    const fs::path exported = scratch / "progress.json";
    ASSERT_EQ(run({"export", exported.string()}).code, 0);

    const fs::path otherDir = scratch / "other";
    // The target already has a key that the exported file lacks, which shows that importing adds
    // to a store instead of replacing it.
    PreferenceStore::open(preferenceFile(otherDir))->setInt("Vehicle Number", 4);
    const Result imported = runIn(otherDir, {"import", exported.string()});
    EXPECT_EQ(imported.code, 0) << imported.err;
    // Counts the entries in the file, not the four keys the store holds afterwards.
    EXPECT_EQ(imported.out, "imported 3 preferences\n");

    auto other = PreferenceStore::open(preferenceFile(otherDir));
    auto expected = openStore()->keys();
    // Appending keeps the list sorted, since "Vehicle Number" comes after the three exported keys.
    expected.push_back({"Vehicle Number", 4});
    EXPECT_EQ(other->keys(), expected);
}

TEST_F(PrefsCommand, ABadImportFileChangesNothing) {
    openStore()->setInt("Currency", 5);
    const fs::path bad = scratch / "bad.json";
    // The first entry is valid and the second is not. Were entries stored as they are read,
    // Currency would already be 999999 when the error is found.
    std::ofstream(bad) << R"({"format": "laneway preferences", "version": 1, "preferences": {
        "Currency": {"type": "int", "value": 999999},
        "Vehicle Number": {"type": "int", "value": "three"}}})";
    const Result result = run({"import", bad.string()});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("\"Vehicle Number\""), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("nothing was changed"), std::string::npos) << result.err;
    EXPECT_EQ(openStore()->keys(), (std::vector<PreferenceEntry>{{"Currency", 5}}));
}

TEST_F(PrefsCommand, FilesThatCannotBeReadOrWrittenFail) {
    EXPECT_EQ(run({"import", (scratch / "missing.json").string()}).code, 1);
    // Export does not create missing folders for its output.
    EXPECT_EQ(run({"export", (scratch / "no" / "such" / "dir.json").string()}).code, 1);
}

TEST_F(PrefsCommand, ASetThatCannotBeSavedFails) {
    std::ofstream(scratch / "occupied") << "a file where the data directory should be";
    LogCapture log;
    // A store that cannot be opened on disk still accepts the value in memory, so the command must
    // look beyond the write itself and report that nothing was kept.
    const Result result = runIn(scratch / "occupied", {"set", "Currency", "int", "5"});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("could not be saved"), std::string::npos) << result.err;
}

// A key an older build stored with bytes that are not UTF-8 is shown and exported escaped, so the
// repair tool can still list, export and fix the store.
TEST_F(PrefsCommand, AStoredKeyThatIsNotUtf8IsListedAndExportedEscaped) {
    openStore()->setInt("Currency", 5);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(preferenceFile(dataDir).c_str(), &db), SQLITE_OK);
    // Written through SQLite because the store's own setters refuse such text. The casts make
    // SQLite keep the bytes as text without checking them, and 2 is the type that is listed as
    // string.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO preferences VALUES (CAST(X'626164ff6b6579' AS TEXT), 2, CAST(X'ff' AS TEXT))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const Result listed = run({"list"});
    EXPECT_EQ(listed.code, 0);
    // Two backslashes are printed: the bad byte first becomes \xff, and quoting then doubles the
    // backslash.
    EXPECT_EQ(listed.out, "\"Currency\"\tint\t5\n\"bad\\\\xffkey\"\tstring\t\"\\\\xff\"\n");
    const fs::path exported = scratch / "progress.json";
    ASSERT_EQ(run({"export", exported.string()}).code, 0);
    // The export is proper JSON despite the bad bytes, since the importer accepts it.
    EXPECT_EQ(runIn(scratch / "other", {"import", exported.string()}).code, 0);
    // The odd row does not make the store count as damaged: a write still works and Currency stays
    // readable.
    EXPECT_EQ(run({"set", "Currency", "int", "6"}).code, 0);
    EXPECT_EQ(run({"get", "Currency"}).out, "6\n");
}

// Looking must not move anything: only a command that writes sets a damaged store aside.
TEST_F(PrefsCommand, LookOnlyCommandsReportADamagedStoreAndLeaveIt) {
    fs::create_directories(dataDir);
    // Starts like a real database, but the sixteenth byte, which should end the header text with a
    // zero, is 0x7f, as is everything after it.
    const std::string damaged = "SQLite format 3" + std::string(200, '\x7f');
    std::ofstream(preferenceFile(dataDir), std::ios::binary) << damaged;
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"list"}, {"get", "Currency"}, {"export", (scratch / "out.json").string()}}) {
        const Result result = run(args);
        EXPECT_EQ(result.code, 1) << args[0];
        EXPECT_NE(result.err.find("cannot be read"), std::string::npos) << result.err;
        // One entry in the folder means that the damaged file was neither renamed nor joined by a
        // new one.
        EXPECT_EQ(std::distance(fs::directory_iterator(dataDir), fs::directory_iterator()), 1) << args[0];
    }
    LogCapture log;
    // `set` needs a working store, so it moves the damaged file away and then succeeds.
    EXPECT_EQ(run({"set", "Currency", "int", "5"}).code, 0);
    EXPECT_TRUE(log.contains("was moved to")) << log.text();
}

TEST_F(PrefsCommand, LookingAtAMissingStoreCreatesNothing) {
    // A missing store lists as an empty one, which is a success; `get` returns 1 because the key
    // is absent.
    EXPECT_EQ(run({"list"}).code, 0);
    EXPECT_EQ(run({"get", "Currency"}).code, 1);
    EXPECT_FALSE(fs::exists(dataDir));
}

TEST_F(PrefsCommand, AnImportIsSavedWholeOrReportedAsNotImported) {
    openStore()->setInt("Currency", 5);
    const fs::path big = scratch / "big.json";
    std::ofstream(big) << R"({"format": "laneway preferences", "version": 1, "preferences": {
        "Currency": {"type": "int", "value": 9}, "Big": {"type": "string", "value": ")"
                       << std::string(256 * 1024, 'b') << R"("}}})";
    // Declared outside the block so that the checks, and the reopening of the store, run once the
    // disk has room again.
    Result result;
    {
        LogCapture log;
        laneway::testing::DiskFull full(dataDir);
        result = run({"import", big.string()});
    }
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out, "") << "no success is claimed";
    EXPECT_NE(result.err.find("nothing was imported"), std::string::npos) << result.err;
    // Currency was to become 9 in the same import; it is still 5, so no part of the import was
    // saved.
    EXPECT_EQ(openStore()->keys(), (std::vector<PreferenceEntry>{{"Currency", 5}}));
}

}  // namespace
}  // namespace engine
