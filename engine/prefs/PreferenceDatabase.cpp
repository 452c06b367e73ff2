/*
 * Keeps preferences as typed rows in one SQLite table and decides, on opening, whether a file may
 * be used at all. The constructor checks integrity, ownership and layout, creates the table in an
 * empty database and, when writing is possible, prepares the one upsert statement that later
 * writes share. Reading turns rows into checked variant values, and writing binds them back in the
 * same column order. SQLite errors met while opening or reading that mean an unusable file become
 * UnreadableStore, while errors from writes pass through unchanged.
 */
#include "engine/prefs/PreferenceDatabase.h"

#include <sqlite3.h>

#include <limits>
#include <string>

namespace engine {
namespace {
// Marks the file as ours in SQLite's header ("LNWY"), so another program's database is never taken over.
constexpr long long applicationId = 0x4C4E5759;
constexpr long long schemaVersion = 1;
constexpr int busyTimeoutMs = 2000;

// The value column declares no type, so SQLite keeps the storage class each value was bound with,
// and valueOfRow can check it.
constexpr const char* createTable =
    "CREATE TABLE preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type BETWEEN 0 AND 2),"
    " value NOT NULL"
    ") WITHOUT ROWID";

template <class Action>
auto reportingDamage(Action action) {
    try {
        return action();
    } catch (const SqliteError& error) {
        if (error.meansUnreadable()) throw UnreadableStore(error.what());
        throw;
    }
}

// Accepts a row only if its storage class and range agree with the type column. An Int row holding
// 3000000000 has the right class but exceeds 2147483647, so it leaves the switch and reaches the
// throw, as an unknown type number does.
PreferenceValue valueOfRow(const SqliteStatement& row, const std::string& key) {
    const int type = row.columnType(2);
    switch (row.columnInt(1)) {
    case static_cast<int>(PreferenceType::Int):
        if (type == SQLITE_INTEGER && row.columnInt(2) >= std::numeric_limits<std::int32_t>::min() &&
            row.columnInt(2) <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(row.columnInt(2));
        }
        break;
    case static_cast<int>(PreferenceType::Float):
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
            if (const auto number = floatFromDouble(row.columnDouble(2))) return *number;
        }
        break;
    case static_cast<int>(PreferenceType::String):
        if (type == SQLITE_TEXT) return row.columnText(2);
        break;
    }
    throw UnreadableStore("the stored value of \"" + key + "\" does not match its type");
}

void bindValue(SqliteStatement& statement, const PreferenceValue& value) {
    // The variant's index is stored as the type, so its alternatives must stay in the order of the
    // PreferenceType numbers that valueOfRow compares with.
    statement.bind(2, static_cast<long long>(value.index()));
    std::visit([&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) statement.bind(3, static_cast<long long>(v));
        else if constexpr (std::is_same_v<T, float>) statement.bind(3, static_cast<double>(v));
        else statement.bind(3, std::string_view(v));
    }, value);
}
}  // namespace

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file, SqliteConnection::Access access)
    : connection_(file, access) {
    // Set before the first query, so a lock held by another connection is waited for up to 2000 ms
    // before SQLite reports it as busy.
    sqlite3_busy_timeout(connection_.handle(), busyTimeoutMs);
    reportingDamage([this] {
        recogniseOrCreate();
        return 0;
    });
}

PreferenceDatabase::~PreferenceDatabase() = default;

void PreferenceDatabase::recogniseOrCreate() {
    if (connection_.queryText("PRAGMA quick_check") != "ok") throw UnreadableStore("the file is damaged");
    const long long id = connection_.queryInt("PRAGMA application_id");
    const long long tables = connection_.queryInt("SELECT count(*) FROM sqlite_schema");
    // Both must be zero: an id of 0 with tables present is a database that someone else filled,
    // and falls through to the ownership check.
    if (id == 0 && tables == 0) {
        if (!isReadOnly()) createSchema();
        return;
    }
    if (id != applicationId) throw UnreadableStore("the file is another program's database");
    const bool knownLayout =
        connection_.queryInt("PRAGMA user_version") == schemaVersion &&
        connection_.queryText("SELECT group_concat(name, ',') FROM pragma_table_info('preferences')") ==
            "key,type,value";
    if (!knownLayout) throw UnreadableStore("the file has an unknown layout");
    if (!isReadOnly()) prepareForWriting();
}

// One transaction: a crash leaves either an empty file (created again next time) or a complete store.
void PreferenceDatabase::createSchema() {
    // SQLite cannot switch to WAL inside a transaction, so this comes first.
    connection_.execute("PRAGMA journal_mode=WAL");
    connection_.inTransaction([this] {
        connection_.execute(createTable);
        connection_.execute("PRAGMA application_id=" + std::to_string(applicationId));
        connection_.execute("PRAGMA user_version=" + std::to_string(schemaVersion));
    });
    prepareForWriting();
}

// WAL with NORMAL sync: each commit is in the operating system's hands before it returns, which a
// killed process cannot undo, without paying for a disk flush on every write.
void PreferenceDatabase::prepareForWriting() {
    connection_.execute("PRAGMA journal_mode=WAL");
    // The file remembers WAL mode, but this setting belongs to the connection and is needed on
    // each open.
    connection_.execute("PRAGMA synchronous=NORMAL");
    // Comes after createSchema because preparing fails without the table. On a read-only database
    // upsert_ stays null, which bindAndRun tests.
    upsert_ = std::make_unique<SqliteStatement>(
        connection_.handle(), "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
}

std::vector<PreferenceEntry> PreferenceDatabase::readAll() {
    return reportingDamage([this] {
        std::vector<PreferenceEntry> entries;
        SqliteStatement rows(connection_.handle(), "SELECT key, type, value FROM preferences ORDER BY key");
        while (rows.step()) {
            std::string key = rows.columnText(0);
            // Must run before the key is moved away, since the error message quotes it.
            PreferenceValue value = valueOfRow(rows, key);
            entries.push_back({std::move(key), std::move(value)});
        }
        return entries;
    });
}

void PreferenceDatabase::bindAndRun(const PreferenceEntry& entry) {
    if (!upsert_) throw SqliteError(SQLITE_READONLY, "the preference file is read-only");
    upsert_->bind(1, std::string_view(entry.key));
    bindValue(*upsert_, entry.value);
    upsert_->run();
}

void PreferenceDatabase::write(const PreferenceEntry& entry) { bindAndRun(entry); }

void PreferenceDatabase::writeAll(const std::vector<PreferenceEntry>& entries) {
    connection_.inTransaction([&] {
        // A key that occurs twice ends with its later value, because each upsert replaces the row
        // before it.
        for (const auto& entry : entries) bindAndRun(entry);
    });
}

bool PreferenceDatabase::isReadOnly() const { return connection_.isReadOnly(); }

}  // namespace engine
