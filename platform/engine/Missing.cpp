/*
 * Keeps one bounded list of names for the whole process and logs a warning when a name enters it;
 * a mutex guards every access, so readers get copies.
 */
#include "engine/Missing.h"

#include <algorithm>
#include <mutex>

#include "base/Immortal.h"
#include "base/Log.h"

namespace engine::missing {
namespace {

// Other players choose some of the glyphs and pictures that are asked for, so the record is bounded.
constexpr std::size_t kMaxNames = 1024;

struct Record {
    std::mutex mutex;
    std::vector<std::string> names;
};

Record& record() {
    static Immortal<Record> instance;
    return *instance;
}

bool remember(std::string_view name) {
    const std::scoped_lock lock(record().mutex);
    auto& names = record().names;
    // A full record turns new names away, so they are not logged either. The kind plays no part in
    // the comparison: a name already held under one kind is not logged under another.
    if (names.size() >= kMaxNames || std::ranges::find(names, name) != names.end()) return false;
    names.emplace_back(name);
    return true;
}

std::string_view describe(Kind kind) {
    switch (kind) {
        case Kind::File: return "missing or unusable file";
        case Kind::Glyph: return "missing glyph";
        case Kind::Text: return "missing text";
    }
    return {};
}

}  // namespace

void report(Kind kind, std::string_view name) {
    // The lock is released by the time the warning is logged.
    if (remember(name)) logging::warning("{}: {}", describe(kind), name);
}

std::vector<std::string> all() {
    const std::scoped_lock lock(record().mutex);
    return record().names;
}

void clear() {
    const std::scoped_lock lock(record().mutex);
    record().names.clear();
}

}  // namespace engine::missing
