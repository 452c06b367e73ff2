/*
 * Wraps SQLite handles in objects that release them and turns failing result codes into
 * SqliteError. A connection opens the file and runs plain SQL or a transaction; statements are
 * prepared on its handle, bound, stepped and read column by column. A statement borrows the
 * handle, so it must be destroyed before its connection: sqlite3_close refuses to close while
 * statements remain.
 */
#include "engine/prefs/SqliteConnection.h"

#include <sqlite3.h>

namespace engine {
namespace {
// The connection's own message is more detailed than the general text for the code, so it is
// preferred whenever there is a handle. It describes the latest call, so nothing else may use the
// handle in between.
[[noreturn]] void fail(sqlite3* db, int code, std::string_view action) {
    std::string message(action);
    message += ": ";
    message += db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(code, message);
}

void check(sqlite3* db, int code, std::string_view action) {
    if (code != SQLITE_OK) fail(db, code, action);
}
}  // namespace

// The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266 & 0xff
// is 10, SQLITE_IOERR. The comparisons below rely on this.
SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), code_(code & 0xff) {}

bool SqliteError::meansUnreadable() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }

bool SqliteError::meansNotWritable() const {
    return code_ == SQLITE_READONLY || code_ == SQLITE_CANTOPEN || code_ == SQLITE_PERM;
}

// Only the first statement in sql is compiled. When preparing fails the destructor does not run,
// but SQLite has then left statement_ null, so nothing is leaked.
SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    check(db_, sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr),
          "preparing a statement");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go away
    // before the statement runs.
    check(db_, sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
          "binding text");
}

void SqliteStatement::bind(int index, long long value) {
    check(db_, sqlite3_bind_int64(statement_, index, value), "binding an integer");
}

void SqliteStatement::bind(int index, double value) {
    check(db_, sqlite3_bind_double(statement_, index, value), "binding a number");
}

bool SqliteStatement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // Resetting ends the failed run, and the connection still reports that run's error for the
    // message.
    sqlite3_reset(statement_);
    fail(db_, code, "running a statement");
}

void SqliteStatement::run() {
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the old parameters; clearing them makes one that is not bound again NULL
    // instead of a leftover.
    sqlite3_clear_bindings(statement_);
}

long long SqliteStatement::columnInt(int index) const { return sqlite3_column_int64(statement_, index); }

double SqliteStatement::columnDouble(int index) const { return sqlite3_column_double(statement_, index); }

std::string SqliteStatement::columnText(int index) const {
    // The text must be fetched before its byte count, since fetching may convert the value and
    // change its length. SQL NULL gives a null pointer and becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, index))) : std::string();
}

int SqliteStatement::columnType(int index) const { return sqlite3_column_type(statement_, index); }

namespace {
// A file: URI for the path, with the characters a URI gives meaning to escaped.
std::string fileUri(const std::filesystem::path& file, const char* parameters) {
    std::string uri = "file:";
    // The unsigned type matters: a byte such as 0xC3 must index digits with 12 and 3, giving
    // "%C3", where a signed char could be negative.
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7F) {
            static constexpr char digits[] = "0123456789ABCDEF";
            uri += '%';
            uri += digits[c >> 4];
            uri += digits[c & 0xF];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + parameters;
}

sqlite3* openDatabase(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        const std::string message = "opening " + name + ": " + sqlite3_errstr(code);
        // SQLite usually hands out a handle even when opening fails, and it has to be closed;
        // closing a null one does nothing.
        sqlite3_close(db);
        throw SqliteError(code, message);
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

// A write-ahead-logged file in a folder nobody may write to cannot get its shared-memory file, and a
// plain read-only connection then cannot even read it. Nobody can be writing such a file, so it is
// read as unchanging instead.
sqlite3* openReadOnly(const std::filesystem::path& file) {
    sqlite3* db = openDatabase(fileUri(file, "mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    // Opening does not yet read the file, so a small query brings the problem out. Other errors,
    // such as a damaged file, keep this connection and come up again in the caller's first query.
    const int probe = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if ((probe & 0xff) != SQLITE_READONLY && (probe & 0xff) != SQLITE_CANTOPEN) return db;
    sqlite3_close(db);
    return openDatabase(fileUri(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}
}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access)
    : db_(access == Access::ReadOnly ? openReadOnly(file)
                                     : openDatabase(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

void SqliteConnection::execute(std::string_view sql) {
    // sqlite3_exec needs NUL-terminated text, which a string_view does not promise.
    const std::string text(sql);
    check(db_, sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr), "running SQL");
}

// No row gives 0, the same as a stored 0.
long long SqliteConnection::queryInt(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    return statement.step() ? statement.columnInt(0) : 0;
}

std::string SqliteConnection::queryText(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    return statement.step() ? statement.columnText(0) : std::string();
}

void SqliteConnection::inTransaction(const std::function<void()>& body) {
    // IMMEDIATE takes the write lock before body runs, so a busy database fails here, outside the
    // try, with nothing to roll back. SQLite does not nest BEGIN, so body must not call
    // inTransaction() again.
    execute("BEGIN IMMEDIATE");
    try {
        body();
        execute("COMMIT");
    } catch (...) {
        // The rollback's own failure would hide the error that matters.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Can be true for a ReadWrite connection as well, because SQLite falls back to reading when the
// file is write-protected.
bool SqliteConnection::isReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

}  // namespace engine
