/*
 * Implements the values that messages carry, and the clock readings that time is measured with. A
 * table is a plain vector of entries searched from the front, and its values may hold tables
 * again, so printing and comparing recurse between Object and Table. The type a variant holds
 * counts in comparisons and picks the label in printed text. The clocks share two replaceable
 * sources, and every reading here passes through them.
 */
#include "transport/Values.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/core.h>

#include "transport/NetworkClock.h"

namespace RoomService::Common {
namespace {

// Indexed by `Variant::index()`, so the order must match the variant's list: an int has index 4
// and prints as "int". A type added there needs its name here, as a missing one would be a null
// pointer.
constexpr std::array<const char*, std::variant_size_v<Object::Variant>> kTypeNames{
    "null",    "byte",     "bool",   "short",    "int",       "long",      "float",
    "double",  "text",     "byte[]", "bool[]",   "short[]",   "int[]",     "long[]",
    "float[]", "double[]", "text[]", "object[]", "hashtable", "dictionary"};

// Visitor for the bare text of a value. The label of the outermost value is added by
// `Object::toString`; `withTypes` only passes down to nested objects and tables, so an int array
// prints as (int[])[1, 2], without labels on its elements.
struct TextForm {
    JString operator()(std::monostate) const { return "null"; }
    JString operator()(const JString& text) const { return '"' + text + '"'; }
    JString operator()(const Object& object) const { return object.toString(withTypes); }
    JString operator()(const Hashtable& table) const { return table.toString(withTypes); }
    JString operator()(const Dictionary& table) const { return table.toString(withTypes); }

    template <typename Number>
    requires std::is_arithmetic_v<Number> JString operator()(Number number) const {
        return fmt::format("{}", number);
    }

    template <typename T>
    JString operator()(const JVector<T>& elements) const {
        JString text;
        // An empty string still prints its two quotes, so `text` is empty only before the first
        // element.
        for (const T& element : elements) text += (text.empty() ? "" : ", ") + (*this)(element);
        return '[' + text + ']';
    }

    bool withTypes;
};

}  // namespace

JString Key::toString(bool withTypes) const {
    // Goes through Object so that keys and values print alike: with types, the byte 1 gives
    // (byte)1.
    return std::visit([&](const auto& held) { return Object(held).toString(withTypes); }, value);
}

bool Key::operator==(const Key& other) const {
    return value == other.value;
}

bool Key::operator<(const Key& other) const {
    // Orders by type before value: bytes, then integers, then texts. The byte 200 thus sorts
    // before the integer 1.
    return value < other.value;
}

// Defaulted here and not in the header, where Entry is still incomplete when Table is declared.
Table::Table() = default;
Table::Table(const Table& other) = default;
Table::Table(Table&& other) noexcept = default;
Table& Table::operator=(const Table& other) = default;
Table& Table::operator=(Table&& other) noexcept = default;
Table::~Table() = default;

Table::Table(std::initializer_list<Entry> initial) {
    entries.reserve(initial.size());
    // Uses `put`, so a repeated key keeps its first place and its last value: a=1, b=2, a=3
    // becomes a=3, b=2.
    for (const Entry& entry : initial) put(entry.key, entry.value);
}

// Both parameters are copies, so they may come from this same table even if the vector then
// reallocates.
void Table::put(Key key, Object value) {
    for (Entry& entry : entries) {
        if (entry.key == key) {
            entry.value = std::move(value);
            return;
        }
    }
    append(std::move(key), std::move(value));
}

void Table::putAll(const Table& other) {
    for (const Entry& entry : other) put(entry.key, entry.value);
}

// If a key is appended twice, lookups see the first entry, and removing it uncovers the second.
void Table::append(Key key, Object value) {
    entries.push_back({std::move(key), std::move(value)});
}

bool Table::remove(const Key& key) {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    if (found == entries.end()) return false;
    entries.erase(found);
    return true;
}

void Table::clear() {
    entries.clear();
}

bool Table::contains(const Key& key) const {
    return std::ranges::find(entries, key, &Entry::key) != entries.end();
}

const Object& Table::operator[](const Key& key) const {
    // One shared null serves every miss, which lets `find` and `get` read on without a check. A
    // reference to a found value lasts only until the table changes.
    static const Object null;
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? null : found->value;
}

std::size_t Table::size() const {
    return entries.size();
}

bool Table::empty() const {
    return entries.empty();
}

const Entry* Table::begin() const {
    return entries.data();
}

const Entry* Table::end() const {
    return entries.data() + entries.size();
}

JString Table::toString(bool withTypes) const {
    JString text;
    for (const Entry& entry : entries) {
        text += (text.empty() ? "" : ", ") + entry.key.toString(withTypes) + '=' +
                entry.value.toString(withTypes);
    }
    return '{' + text + '}';
}

bool Table::operator==(const Table& other) const {
    // Tables of different sizes are unequal at once; otherwise the entries are matched pairwise,
    // which can take quadratic time.
    return std::is_permutation(
        begin(), end(), other.begin(), other.end(),
        [](const Entry& a, const Entry& b) { return a.key == b.key && a.value == b.value; });
}

Object::Object() = default;
Object::Object(Byte value) : value(value) {}
Object::Object(bool value) : value(value) {}
Object::Object(std::int16_t value) : value(value) {}
Object::Object(int value) : value(value) {}
Object::Object(std::int64_t value) : value(value) {}
Object::Object(float value) : value(value) {}
Object::Object(double value) : value(value) {}
// Without this overload a string literal would choose the deleted pointer constructor. The pointer
// must not be null.
Object::Object(const char* value) : value(JString(value)) {}
Object::Object(JString value) : value(std::move(value)) {}
Object::Object(JVector<Byte> value) : value(std::move(value)) {}
Object::Object(JVector<bool> value) : value(std::move(value)) {}
Object::Object(JVector<std::int16_t> value) : value(std::move(value)) {}
Object::Object(JVector<int> value) : value(std::move(value)) {}
Object::Object(JVector<std::int64_t> value) : value(std::move(value)) {}
Object::Object(JVector<float> value) : value(std::move(value)) {}
Object::Object(JVector<double> value) : value(std::move(value)) {}
Object::Object(JVector<JString> value) : value(std::move(value)) {}
Object::Object(JVector<Object> value) : value(std::move(value)) {}
Object::Object(Hashtable value) : value(std::move(value)) {}
Object::Object(Dictionary value) : value(std::move(value)) {}

Object::Object(const Object& other) = default;
// A moved-from object keeps its type and does not become null.
Object::Object(Object&& other) noexcept = default;
Object& Object::operator=(const Object& other) = default;
Object& Object::operator=(Object&& other) noexcept = default;
Object::~Object() = default;

JString Object::toString(bool withTypes) const {
    const JString text = std::visit(TextForm{withTypes}, value);
    // Null gets no label. A hashtable holding a=1 prints with types as
    // (hashtable){(text)"a"=(int)1}.
    return withTypes && !isNull() ? fmt::format("({}){}", kTypeNames[value.index()], text) : text;
}

bool Object::operator==(const Object& other) const {
    return value == other.value;
}

namespace {

// While a source is empty, the system's clock is read instead.
NetworkClock::Steady steadyClock;
NetworkClock::Wall wallClock;

}  // namespace

NetworkClock::time_point NetworkClock::now() {
    return steadyClock ? steadyClock() : std::chrono::steady_clock::now();
}

std::chrono::system_clock::time_point NetworkClock::wallTime() {
    return wallClock ? wallClock() : std::chrono::system_clock::now();
}

// Replaces both sources, so an empty argument returns that clock to the system's.
void NetworkClock::follow(Steady steady, Wall wall) {
    steadyClock = std::move(steady);
    wallClock = std::move(wall);
}

int getTimeUnix() {
    const auto now = NetworkClock::wallTime().time_since_epoch();
    // The cast keeps the low 32 bits, so 2147483648 ms reads as -2147483648; `timeBetween` still
    // finds 1 ms between it and the reading before.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace RoomService::Common
