#include "engine/io/KeyValueStore.h"

#include <cassert>

#include "base/Log.h"

namespace engine {

KeyValueStore::KeyValueStore(const std::filesystem::path& file) : database(file) {
    database.run(
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    for (Database::Row& row : database.run("SELECT key, value FROM entries")) {
        values.emplace(std::move(row[0]), std::move(row[1]));
    }
}

KeyValueStore::~KeyValueStore() {
    write();
}

std::string KeyValueStore::get(const std::string& key, const std::string& fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void KeyValueStore::set(const std::string& key, const std::string& value) {
    const auto [entry, added] = values.try_emplace(key);
    if (added || entry->second != value) unwritten.insert(key);
    entry->second = value;
    write();
}

void KeyValueStore::remove(const std::string& key) {
    if (values.erase(key) > 0) unwritten.insert(key);
    write();
}

void KeyValueStore::beginBatch() {
    ++batchDepth;
}

void KeyValueStore::endBatch() {
    assert(batchDepth > 0);
    --batchDepth;
    write();
}

void KeyValueStore::write() {
    if (batchDepth > 0 || unwritten.empty()) return;
    try {
        database.run("BEGIN IMMEDIATE");
        for (const std::string& key : unwritten) {
            if (const auto found = values.find(key); found != values.end()) {
                database.run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, found->second});
            } else {
                database.run("DELETE FROM entries WHERE key = ?", {key});
            }
        }
        database.run("COMMIT");
        unwritten.clear();
    } catch (const DatabaseError& error) {
        database.rollBack();
        logging::error("{} value(s) could not be stored: {}", unwritten.size(), error.what());
    }
}

}  // namespace engine
