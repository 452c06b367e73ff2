// The store on disk: survival across runs, recovery from files that are not ours, failing disks.
#include <sqlite3.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "DiskFull.h"
#include "ScratchDirectory.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using laneway::testing::DiskFull;
using laneway::testing::runInChild;
using laneway::testing::scratchDirectory;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string rather than an error, so a caller that depends on the contents has to check for that.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The result is kept until the connection is closed, so a failing statement does not leave the
// file open. A failed ASSERT returns from this helper only; the calling test goes on.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << sql;
}

// Two hundred values of 100 bytes make at least 20,000 bytes, so cutting the file in half takes
// stored data with it. The store is destroyed on return, before a caller alters the file.
void writeSampleStore(const fs::path& file) {
    auto store = PreferenceStore::open(file);
    for (int i = 0; i < 200; ++i) store->setString("Key " + std::to_string(i), std::string(100, 'x'));
}

// Directory iteration has no defined order. Sorting lets callers pick by index:
// "preferences.sqlite" comes before any longer name that starts with it.
std::vector<fs::path> filesIn(const fs::path& directory) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class PreferenceStoreFile : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each begins with an emptied folder. This
    // member must stay above `file`, whose initializer uses it.
    fs::path directory = scratchDirectory();
    fs::path file = directory / "preferences.sqlite";
};

TEST_F(PreferenceStoreFile, CreatesDirectoriesAndFileOnFirstOpen) {
    const fs::path nested = directory / "a" / "b" / "preferences.sqlite";
    LogCapture log;
    auto store = PreferenceStore::open(nested);
    store->setInt("Currency", 1);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_EQ(log.text(), "");
}

TEST_F(PreferenceStoreFile, ValuesSurviveARestartOfTheProcess) {
    // The writes happen in another process, so nothing held in this one's memory can make the
    // reads below succeed. The lambda answers 0 for success.
    const int written = runInChild([&] {
        auto store = PreferenceStore::open(file);
        store->setInt("Currency", 25000);
        store->setFloat("Red 0", 0.7f);
        store->setString("Vehicle Lock3", "UNLOCKED");
        store->setInt("Currency", 24000);
        return store->isPersistent() ? 0 : 1;
    });
    ASSERT_EQ(written, 0);

    auto store = PreferenceStore::open(file);
    EXPECT_EQ(store->getInt("Currency"), 24000);
    EXPECT_EQ(store->getFloat("Red 0"), 0.7f);
    EXPECT_EQ(store->getString("Vehicle Lock3"), "UNLOCKED");
    // Three keys after four writes: the second write of Currency replaced the first instead of
    // adding a row.
    EXPECT_EQ(store->keys().size(), 3u);
    store->setString("Vehicle Lock3", "LOCKED");
    // This process lets go of the store first, so the child sees just what reached the file.
    store.reset();

    EXPECT_EQ(runInChild([&] { return PreferenceStore::open(file)->getString("Vehicle Lock3") == "LOCKED" ? 0 : 1; }), 0);
}

// An empty file is what a crash right after creating it leaves: nothing to keep, so it is used.
TEST_F(PreferenceStoreFile, AnEmptyFileBecomesTheStore) {
    writeBytes(file, "");
    LogCapture log;
    // The temporary store lives until the end of this statement, so the next line opens the file
    // afresh.
    PreferenceStore::open(file)->setInt("Currency", 3);
    EXPECT_EQ(PreferenceStore::open(file)->getInt("Currency"), 3);
    EXPECT_EQ(log.text(), "");
}

// One way to put an unusable file at the given path. The name becomes part of the test's name, so
// it may hold only letters, digits and underscores.
struct UnreadableCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// Without this, GoogleTest would print the struct as raw bytes.
void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class UnreadableFile : public PreferenceStoreFile, public ::testing::WithParamInterface<UnreadableCase> {};

// Whatever the file held, opening must yield an empty, persistent store at the same path and keep
// the old bytes, unchanged, under a new name beside it.
TEST_P(UnreadableFile, IsMovedAsideWhole) {
    GetParam().make(file);
    // Taken before the store is opened, since opening moves the file. The check for emptiness
    // matters because an empty file is adopted as a store instead of being moved.
    const std::string oldBytes = readBytes(file);
    ASSERT_FALSE(oldBytes.empty());

    LogCapture log;
    auto store = PreferenceStore::open(file);
    EXPECT_TRUE(store->keys().empty());
    store->setInt("Currency", 500);
    EXPECT_TRUE(store->isPersistent());
    store.reset();

    const auto files = filesIn(directory);
    // Exactly two files, the new store and the old one, so a stray journal left in the folder
    // would fail here too.
    ASSERT_EQ(files.size(), 2u) << log.text();
    // Sorted order puts the new store at index 0 and the longer name, the one with the suffix, at
    // index 1.
    const fs::path aside = files[1];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(aside.filename().string().rfind("preferences.sqlite.unreadable-", 0), 0u) << aside;
    EXPECT_EQ(readBytes(aside), oldBytes);
    // The log has to name both paths, so that a player can find the old file again.
    EXPECT_TRUE(log.contains(file.string())) << log.text();
    EXPECT_TRUE(log.contains(aside.string())) << log.text();
    EXPECT_EQ(PreferenceStore::open(file)->getInt("Currency"), 500);
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, UnreadableFile,
    ::testing::Values(
        UnreadableCase{"Garbage",
                       [](const fs::path& f) {
                           // 3,014 bytes that do not begin with SQLite's header.
                           std::string garbage(3000, 'g');
                           garbage += "not a database";
                           writeBytes(f, garbage);
                       }},
        UnreadableCase{"AnotherProgramsDatabase",
                       [](const fs::path& f) {
                           // A valid database that opens without error, so being readable by
                           // SQLite is not enough to be taken for a store.
                           runSql(f, "CREATE TABLE scores (player TEXT, points INT); INSERT INTO scores VALUES ('a', 1)");
                       }},
        UnreadableCase{"OurStoreOfAnotherVersion",
                       [](const fs::path& f) {
                           writeSampleStore(f);
                           // The rows are intact and only the version differs; the file is still
                           // set aside, neither converted nor overwritten.
                           runSql(f, "PRAGMA user_version=7");
                       }},
        UnreadableCase{"OurMarkWithAnotherLayout",
                       [](const fs::path& f) {
                           // Both marks are set, but the table lacks the `key` and `type` columns,
                           // so the marks alone must not be believed.
                           runSql(f, "PRAGMA application_id=1280202585; PRAGMA user_version=1;"
                                     "CREATE TABLE preferences (name TEXT, v)");
                       }},
        UnreadableCase{"OurStoreCutShort",
                       [](const fs::path& f) {
                           writeSampleStore(f);
                           // The first half still starts with a proper database header, so the
                           // damage does not show in the opening bytes.
                           fs::resize_file(f, fs::file_size(f) / 2);
                       }},
        UnreadableCase{"OurStoreWithAValueOfTheWrongType",
                       [](const fs::path& f) {
                           writeSampleStore(f);
                           // The row still holds text, while its type is now 0 instead of the 2
                           // that goes with text. One such row among 200 is enough to have the
                           // whole file set aside.
                           runSql(f, "UPDATE preferences SET type = 0 WHERE key = 'Key 5'");
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreFile, AFileThatCannotBeCreatedLeavesAWorkingStoreInMemory) {
    writeBytes(directory / "occupied", "a file where a directory should be");
    LogCapture log;
    // The path runs through a regular file, so the folder cannot be created whatever rights the
    // user has, root included.
    auto store = PreferenceStore::open(directory / "occupied" / "preferences.sqlite");
    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(log.contains("kept in memory only")) << log.text();
    store->setInt("Currency", 9);
    EXPECT_EQ(store->getInt("Currency"), 9);
    EXPECT_EQ(readBytes(directory / "occupied"), "a file where a directory should be");
}

// The search resumes one character after each hit, so overlapping matches count: "aa" occurs twice
// in "aaa".
size_t occurrences(const std::string& text, const std::string& needle) {
    size_t count = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++count;
    return count;
}

TEST_F(PreferenceStoreFile, AFullDiskIsReportedOnceAndTheRunGoesOnInMemory) {
    auto store = PreferenceStore::open(file);
    store->setInt("Currency", 100);
    LogCapture log;
    {
        // The shortage lasts for this block. The Currency of 100 was written before it and is the
        // last value the file can hold.
        DiskFull full(directory);
        store->setString("Big", std::string(64 * 1024, 'b'));
        // A second write after the failed one: it must succeed in memory without logging another
        // error, hence exactly one "error:" below.
        store->setInt("Currency", 200);
    }
    EXPECT_EQ(occurrences(log.text(), "error:"), 1u) << log.text();
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(store->getInt("Currency"), 200);
    EXPECT_EQ(store->getString("Big").size(), 64u * 1024);
    store.reset();

    // A capture of its own, so the error logged above does not count against the reopening.
    LogCapture reopenLog;
    auto reopened = PreferenceStore::open(file);
    // 200 lived in memory only, so the file still has 100 and opens as a sound store, with no
    // trace of the half-written text.
    EXPECT_EQ(reopened->getInt("Currency"), 100);
    EXPECT_FALSE(reopened->hasKey("Big"));
    EXPECT_EQ(reopenLog.text(), "");
}

TEST_F(PreferenceStoreFile, SetAllReachesTheFileWholeOrNotAtAll) {
    auto store = PreferenceStore::open(file);
    store->setAll({{"Currency", 1}, {"Vehicle Number", 2}});
    {
        LogCapture log;
        DiskFull full(directory);
        // Currency comes first and is small, while Big is what fails. Were the entries saved one
        // by one, Currency could reach the file as 5; the old 1 shows that the batch was undone as
        // a whole.
        store->setAll({{"Currency", 5}, {"Big", std::string(64 * 1024, 'b')}});
    }
    store.reset();
    auto reopened = PreferenceStore::open(file);
    EXPECT_EQ(reopened->getInt("Currency"), 1);
    EXPECT_EQ(reopened->getInt("Vehicle Number"), 2);
    EXPECT_FALSE(reopened->hasKey("Big"));
}

// A data folder nobody may write to (a read-only medium, a locked-down account) still shows the
// player's progress; changes stay in memory, and the log says so once.
TEST_F(PreferenceStoreFile, AReadOnlyFolderKeepsTheStoredValuesAndChangesStayInMemory) {
    // The child looks as nobody, who must be able to reach the folder; the build tree may sit inside a
    // private one, so this folder lives in the system's temporary folder.
    const fs::path folder = fs::temp_directory_path() / ("laneway-read-only-" + std::to_string(getpid()));
    const fs::path stored = folder / "preferences.sqlite";
    // An earlier run with the same process number may have left this folder behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
    PreferenceStore::open(stored)->setInt("Currency", 77);
    fs::permissions(stored, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // SQLite keeps its journal beside the database, so the folder is locked as well as the file.
    // The execute bits stay, because without them nobody could reach the file inside.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Giving up root cannot be undone, so it happens in a child. Each check has its own number, so
    // the result tells which step failed: 10 for the change of user, 1 to 4 for the checks in
    // order.
    const int result = runInChild([&] {
        // Permissions do not bind the superuser: look as nobody.
        if (geteuid() == 0 && setuid(65534) != 0) return 10;
        LogCapture log;
        auto store = PreferenceStore::open(stored);
        if (store->getInt("Currency") != 77) return 1;
        if (store->isPersistent()) return 2;
        store->setInt("Currency", 5);
        if (store->getInt("Currency") != 5) return 3;
        if (occurrences(log.text(), "error:") != 1 || !log.contains("read-only")) return 4;
        return 0;
    });
    // The owner needs write permission on the folder again, or its contents could not be removed
    // below.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(result, 0);
    // The 5 set by the child never reached the file.
    EXPECT_EQ(PreferenceStore::open(stored)->getInt("Currency"), 77);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
