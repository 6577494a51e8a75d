#include "engine/io/Database.h"

#include <sqlite3.h>

namespace engine {
namespace {

constexpr int kBusyWaitMs = 2000;
constexpr int kBusyPauseMs = 5;

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    return row;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) : name(file.empty() ? ":memory:" : file.string()) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(name.c_str(), &opened);
    connection.reset(opened);
    if (result != SQLITE_OK) throw lastError();
    if (sqlite3_db_readonly(opened, "main") == 1) throw DatabaseError(name + " cannot be written");
    sqlite3_busy_timeout(opened, kBusyWaitMs);

    checkIntegrity();
    useWriteAheadLog();
}

void Database::checkIntegrity() {
    // Closing would otherwise fold the log into a file that has turned out to be damaged.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (run("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}}) throw damage();
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// A commit is then one append with no wait for the disk. A power cut can lose the last commits, but
// never half of one.
void Database::useWriteAheadLog() {
    run("PRAGMA synchronous = NORMAL");
    // When two processes switch a new file at once, SQLite turns one away without waiting.
    for (int waited = 0; waited < kBusyWaitMs; waited += kBusyPauseMs) {
        const int result =
            sqlite3_exec(connection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (result == SQLITE_OK) return;
        if (result != SQLITE_BUSY) break;
        sqlite3_sleep(kBusyPauseMs);
    }
    throw lastError();
}

sqlite3_stmt* Database::prepare(const std::string& sql) {
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
            throw lastError();
        }
        statement.reset(prepared);
    }
    return statement.get();
}

std::vector<Database::Row> Database::run(const std::string& sql,
                                         std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* statement = prepare(sql);
    int index = 0;
    for (const std::string_view argument : arguments) {
        const char* text = argument.empty() ? "" : argument.data();  // A null pointer would bind NULL.
        sqlite3_bind_text64(statement, ++index, text, argument.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(readRow(statement));
    if (sqlite3_reset(statement) != SQLITE_OK) throw lastError();
    return rows;
}

void Database::rollBack() {
    if (!sqlite3_get_autocommit(connection.get())) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

DatabaseError Database::lastError() const {
    const int code = sqlite3_errcode(connection.get());
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return damage();
    return DatabaseError(name + ": " + sqlite3_errmsg(connection.get()));
}

DatabaseError Database::damage() const {
    return DatabaseError(name + " is damaged and has been left as it is; restore it or move it away");
}

}  // namespace engine
