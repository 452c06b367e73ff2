/*
 * Holds the preferences in memory and mirrors changes to a database while one is usable. Opening
 * loads every row into values_, and from then on reads are answered from that map alone. A change
 * is checked, offered to the database and then made in memory, so it takes effect for this run
 * even when saving fails. A null database_ is the single sign of memory-only operation, whether
 * the file was never opened, is read-only or failed during a write. One store is shared through
 * preferences(), and installPreferences replaces it.
 */
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/PreferenceDatabase.h"
#include "engine/prefs/SetAside.h"

namespace engine {
namespace {
std::unique_ptr<PreferenceStore>& installedStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// Text other programs and the store's own formats can carry: well-formed UTF-8.
bool isStorable(const PreferenceEntry& entry) {
    const auto* text = std::get_if<std::string>(&entry.value);
    if (isValidUtf8(entry.key) && (!text || isValidUtf8(*text))) return true;
    log::error("refusing to store \"" + escapeInvalidUtf8(entry.key) +
               "\": keys and texts must be valid UTF-8; nothing was changed");
    return false;
}
}  // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::filesystem::path& file) {
    auto store = std::make_unique<PreferenceStore>();
    // Set before connecting, because adopt names this path in its log message.
    store->file_ = file;
    try {
        // A bare file name has no parent, and there is then no directory to create.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        store->connect(file);
    } catch (const std::exception& error) {
        log::error("cannot use the preference store " + quoted(file) + " (" + error.what() +
                   "); preferences are kept in memory only for this run");
    }
    return store;
}

// Loads a snapshot without creating or changing the file. A missing file gives an empty store,
// while other failures reach the caller, unlike in open. database_ is never set, so later changes
// to this store stay in memory.
std::unique_ptr<PreferenceStore> PreferenceStore::openToLook(const std::filesystem::path& file) {
    auto store = std::make_unique<PreferenceStore>();
    store->file_ = file;
    if (!std::filesystem::exists(file)) return store;
    PreferenceDatabase database(file, SqliteConnection::Access::ReadOnly);
    for (auto& entry : database.readAll()) store->values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
    return store;
}

void PreferenceStore::connect(const std::filesystem::path& file) {
    try {
        adopt(std::make_unique<PreferenceDatabase>(file));
    } catch (const UnreadableStore& error) {
        // Unwinding has already destroyed the database object that threw, so it no longer uses the
        // file when it is moved. If the second attempt below fails too, its exception leaves
        // connect and open falls back to memory.
        const std::filesystem::path aside = setAside(file);
        log::error("the preference store " + quoted(file) + " cannot be read (" + error.what() +
                   "); it was moved to " + quoted(aside) + " and a fresh store was started");
        adopt(std::make_unique<PreferenceDatabase>(file));
    } catch (const SqliteError& error) {
        // Without an existing file there are no values to rescue, so the original error goes on to
        // open.
        if (!error.meansNotWritable() || !std::filesystem::exists(file)) throw;
        connectReadOnly(file, error);
    }
}

// A store that cannot be opened for writing (a read-only file or folder) still has the player's values.
void PreferenceStore::connectReadOnly(const std::filesystem::path& file, const SqliteError& readWriteError) {
    std::unique_ptr<PreferenceDatabase> database;
    try {
        database = std::make_unique<PreferenceDatabase>(file, SqliteConnection::Access::ReadOnly);
    } catch (const std::exception&) {
        throw readWriteError;  // the reason it could not be opened for writing says more
    }
    // Kept outside the try, so that a failure to read the rows is reported as itself and not
    // replaced by the earlier write error.
    adopt(std::move(database));
}

void PreferenceStore::adopt(std::unique_ptr<PreferenceDatabase> database) {
    // readAll finishes before the loop starts, so a damaged row throws while values_ is still
    // untouched and connect can retry with a fresh file.
    for (auto& entry : database->readAll()) values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
    // The database is dropped on this path, leaving database_ null, so persist does nothing and
    // isPersistent returns false.
    if (database->isReadOnly()) {
        log::error("the preference store " + quoted(file_) +
                   " is read-only: its values are used, and changes are kept in memory only for this run");
        return;
    }
    database_ = std::move(database);
}

template <class T>
const T* PreferenceStore::findAs(std::string_view key) const {
    const auto found = values_.find(key);
    // Nothing is converted between types: a key set with setFloat makes getInt return its default,
    // although hasKey is true.
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = findAs<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const auto* value = findAs<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = findAs<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

std::optional<PreferenceValue> PreferenceStore::value(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }
void PreferenceStore::setFloat(std::string_view key, float value) { set(key, value); }
void PreferenceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
    PreferenceEntry entry{std::string(key), std::move(value)};
    if (!isStorable(entry)) return;
    // The write comes first because the next line moves the entry's contents away. persist
    // swallows write errors, so the map is updated either way.
    persist([&](PreferenceDatabase& database) { database.write(entry); });
    values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
}

bool PreferenceStore::setAll(const std::vector<PreferenceEntry>& entries) {
    // All entries are checked before anything is written, so one invalid text rejects the whole
    // batch. Checking stops at the first, which is the one logged.
    if (!std::all_of(entries.begin(), entries.end(), isStorable)) return false;
    persist([&](PreferenceDatabase& database) { database.writeAll(entries); });
    // For a repeated key the later entry wins, just as in the database.
    for (const auto& entry : entries) values_.insert_or_assign(entry.key, entry.value);
    return true;
}

// A failed write is reported once; from then on the run goes on with the values in memory.
template <class Write>
void PreferenceStore::persist(Write write) {
    if (!database_) return;
    try {
        write(*database_);
    } catch (const std::exception& error) {
        log::error("cannot save preferences to " + quoted(file_) + " (" + error.what() +
                   "); from now on changes are kept in memory only for this run");
        // Later calls return at the null check above, so writing is not tried again during this
        // run.
        database_.reset();
    }
}

std::vector<PreferenceEntry> PreferenceStore::keys() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    // Compares bytes, so "Zoom" comes before "apple".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
    return entries;
}

bool PreferenceStore::isPersistent() const { return database_ != nullptr; }

PreferenceStore& preferences() {
    auto& store = installedStore();
    // Before any store is installed, callers get an empty one without a database, so settings work
    // but are not saved.
    if (!store) store = std::make_unique<PreferenceStore>();
    return *store;
}

// Destroys the previous store, so references obtained from preferences() earlier must not be used
// after this call. Installing null makes the next preferences() call start an empty store.
void installPreferences(std::unique_ptr<PreferenceStore> store) { installedStore() = std::move(store); }

}  // namespace engine
