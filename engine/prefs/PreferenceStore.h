#pragma once
// The persistent key-value store of the player's progress and settings. Reads come from memory;
// every write goes to the SQLite file at once as its own small transaction, so a killed process
// loses at most the write in flight. When the disk stops taking writes the store logs it once and
// goes on in memory.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/PreferenceValue.h"

namespace engine {

class PreferenceDatabase;
class SqliteError;

class PreferenceStore {
public:
    // A store that lives in memory only (tests, tools, and the fallback before one is installed).
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens the store in file, creating directories and file as needed. A file that is not a
    // readable store of ours is moved aside (both paths are logged) and a fresh store starts.
    // Never throws: when the file cannot be used at all, the error is logged and the store keeps
    // its values in memory only.
    // A file that can only be read (read-only file or folder) is read, and changes are kept in memory.
    static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file);
    // The stored values, to look at only: the file is never created, changed or moved, and writes stay
    // in memory. A missing file gives an empty store. Throws UnreadableStore (a damaged file or not
    // ours) or SqliteError (one that cannot be reached).
    static std::unique_ptr<PreferenceStore> openToLook(const std::filesystem::path& file);

    bool hasKey(std::string_view key) const;
    // Absent keys, and keys stored with another type, yield the default.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    // The value of any type, or nothing when the key is absent.
    std::optional<PreferenceValue> value(std::string_view key) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    // A key or text that is not well-formed UTF-8 is refused (logged), and nothing changes.
    void set(std::string_view key, PreferenceValue value);
    // All entries in one transaction: either every one of them reaches the file or none does. Returns
    // false, changing nothing, when an entry is refused.
    bool setAll(const std::vector<PreferenceEntry>& entries);

    // Every key with its typed value, sorted by key.
    std::vector<PreferenceEntry> keys() const;
    // True while writes reach the file; false for in-memory stores and after a write failed.
    bool isPersistent() const;

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using ValueMap = std::unordered_map<std::string, PreferenceValue, KeyHash, std::equal_to<>>;

    void connect(const std::filesystem::path& file);
    void connectReadOnly(const std::filesystem::path& file, const SqliteError& readWriteError);
    void adopt(std::unique_ptr<PreferenceDatabase> database);
    template <class T>
    const T* findAs(std::string_view key) const;
    template <class Write>
    void persist(Write write);

    ValueMap values_;
    std::filesystem::path file_;
    std::unique_ptr<PreferenceDatabase> database_;
};

// The store the game uses. Until one is installed this is an in-memory store, so tests and tools
// always have one.
PreferenceStore& preferences();
// Replaces the process-wide store (nullptr returns to a fresh in-memory one).
void installPreferences(std::unique_ptr<PreferenceStore> store);

}  // namespace engine
