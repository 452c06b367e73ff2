#pragma once
// The preference table inside one SQLite file: recognising our own file, creating it, reading every
// row and writing rows. Knows nothing about recovery or the in-memory copy.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/prefs/PreferenceValue.h"
#include "engine/prefs/SqliteConnection.h"

namespace engine {

// The file exists but is not a readable preference store of ours (damaged, not SQLite, another
// program's database, another layout). Its contents must be kept, not overwritten.
class UnreadableStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreferenceDatabase {
public:
    // Opens the file, creating the store in a missing or empty file. Throws UnreadableStore, or
    // SqliteError when the file cannot be reached (permissions, locked, disk errors).
    // A read-only database never creates or changes the file.
    explicit PreferenceDatabase(const std::filesystem::path& file,
                                SqliteConnection::Access access = SqliteConnection::Access::ReadWrite);
    ~PreferenceDatabase();

    // Every row, validated. Throws UnreadableStore on a damaged row.
    std::vector<PreferenceEntry> readAll();
    // One transaction per call; the write is in the file when this returns. Throws SqliteError.
    void write(const PreferenceEntry& entry);
    void writeAll(const std::vector<PreferenceEntry>& entries);
    // The operating system only allows reading (read-only file or medium).
    bool isReadOnly() const;

private:
    void recogniseOrCreate();
    void createSchema();
    void prepareForWriting();
    void bindAndRun(const PreferenceEntry& entry);

    SqliteConnection connection_;
    std::unique_ptr<SqliteStatement> upsert_;
};

}  // namespace engine
