// An SQLite file, checked when it is opened. What it commits survives the process being killed.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Its text is one line that names the file.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Database {
public:
    using Row = std::vector<std::string>;

    // An empty path gives a database in memory. A damaged file is left untouched. Throws DatabaseError.
    explicit Database(const std::filesystem::path& file);

    // Runs one statement with its "?" bound to `arguments` in order. Throws DatabaseError.
    std::vector<Row> run(const std::string& sql, std::initializer_list<std::string_view> arguments = {});

    // Drops the open transaction, if the failure has left one.
    void rollBack();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(const std::string& sql);
    void checkIntegrity();
    void useWriteAheadLog();
    DatabaseError lastError() const;
    DatabaseError damage() const;

    std::string name;
    std::unique_ptr<sqlite3, Closer> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

}  // namespace engine
