#pragma once
// Thin RAII layer over the SQLite C API: a connection, prepared statements with bound parameters,
// and an error that keeps SQLite's result code so callers can tell corruption from an unavailable disk.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);
    // SQLite's primary result code (extended codes reduced to their primary).
    int code() const { return code_; }
    // The file is not a database or is damaged, as opposed to locked, full or not accessible.
    bool meansUnreadable() const;
    // The file or its folder may not be written (read-only file, folder or medium).
    bool meansNotWritable() const;

private:
    int code_;
};

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as in SQLite.
    void bind(int index, std::string_view text);
    void bind(int index, long long value);
    void bind(int index, double value);
    // True while a row is available; false once done. Throws on failure.
    bool step();
    // Runs to completion and makes the statement ready for new parameters.
    void run();
    void reset();

    long long columnInt(int index) const;
    double columnDouble(int index) const;
    std::string columnText(int index) const;
    // SQLite's storage class of the column in the current row (SQLITE_INTEGER, ...).
    int columnType(int index) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class SqliteConnection {
public:
    enum class Access {
        ReadWrite,  // creates the file if missing
        ReadOnly,   // never writes, also where SQLite could not keep its shared-memory file beside it
    };
    // Throws SqliteError.
    explicit SqliteConnection(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs statements that take no parameters (schema, pragmas, transaction control).
    void execute(std::string_view sql);
    // First column of the first row of a parameterless query, as an integer.
    long long queryInt(std::string_view sql);
    std::string queryText(std::string_view sql);
    // Runs body between BEGIN IMMEDIATE and COMMIT; rolls back and rethrows if it throws.
    void inTransaction(const std::function<void()>& body);
    bool isReadOnly() const;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine
