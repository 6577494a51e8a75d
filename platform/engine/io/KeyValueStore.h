// Texts by key, kept in a file that one process uses at a time. Reading costs no system call, and a
// change is in the file when the call that made it returns.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/io/Database.h"

namespace engine {

class KeyValueStore {
public:
    // An empty path keeps the values in memory only. Throws DatabaseError.
    explicit KeyValueStore(const std::filesystem::path& file = {});
    ~KeyValueStore();

    std::string get(const std::string& key, const std::string& fallback) const;

    // A change that cannot be written is logged, holds for this run, and is tried again with the next.
    void set(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // The changes between these two are written together, at the end of the outermost pair.
    void beginBatch();
    void endBatch();

private:
    void write();

    Database database;
    std::unordered_map<std::string, std::string> values;
    std::set<std::string> unwritten;
    int batchDepth = 0;
};

}  // namespace engine
