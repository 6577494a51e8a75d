// The typed values that travel between devices. Reading never throws and never converts: a value
// that is missing or of another type reads as absent (`as`, `find`) or as zero or empty (`get`).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace RoomService::Common {

using Byte = std::uint8_t;
using JString = std::string;  // UTF-8
template <typename T>
using JVector = std::vector<T>;

// The protocol's codes are enumerations that travel as one byte.
template <typename T>
concept ByteCode = std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, Byte>;

// What a table is indexed by. The byte 1 and the integer 1 are different keys.
class Key {
public:
    Key(Byte byte) : value(byte) {}
    Key(int number) : value(number) {}
    Key(JString text) : value(std::move(text)) {}
    Key(const char* text) : value(JString(text)) {}
    template <ByteCode Code>
    Key(Code code) : value(static_cast<Byte>(code)) {}

    // T is Byte, int or JString.
    template <typename T>
    const T* as() const {
        return std::get_if<T>(&value);
    }
    template <typename T>
    T get() const {
        return is<T>() ? *as<T>() : T{};
    }
    template <typename T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }

    JString toString(bool withTypes = false) const;
    bool operator==(const Key& other) const;
    bool operator<(const Key& other) const;

private:
    std::variant<Byte, int, JString> value;
};

class Object;
struct Entry;

// Values by key, in the order of their first insertion. Lookups walk the entries: tables are small.
class Table {
public:
    Table();
    Table(std::initializer_list<Entry> initial);
    Table(const Table& other);
    Table(Table&& other) noexcept;
    Table& operator=(const Table& other);
    Table& operator=(Table&& other) noexcept;
    ~Table();

    // A key that is already present keeps its place and takes the new value.
    void put(Key key, Object value);
    void putAll(const Table& other);
    // Skips the search of `put`, for large tables whose keys are known to differ.
    void append(Key key, Object value);
    bool remove(const Key& key);
    void clear();

    bool contains(const Key& key) const;
    // The null object when the key is missing.
    const Object& operator[](const Key& key) const;
    // Null when the key is missing or holds another type.
    template <typename T>
    const T* find(const Key& key) const;
    template <typename T>
    T get(const Key& key, T fallback = T{}) const;

    std::size_t size() const;
    bool empty() const;
    const Entry* begin() const;
    const Entry* end() const;

    JString toString(bool withTypes = false) const;
    // The same entries, in any order.
    bool operator==(const Table& other) const;

private:
    std::vector<Entry> entries;
};

// Properties and event payloads.
class Hashtable : public Table {
public:
    using Table::Table;
};

// The parameters of a message, and the few values that the protocol types as dictionaries.
class Dictionary : public Table {
public:
    using Table::Table;
};

// One value of any type, or null. An array of several dimensions is a JVector<Object> of arrays.
class Object {
public:
    // The position of a type in this list is its tag on the wire: add new ones at the end.
    using Variant = std::variant<std::monostate, Byte, bool, std::int16_t, int, std::int64_t, float, double,
                                 JString, JVector<Byte>, JVector<bool>, JVector<std::int16_t>, JVector<int>,
                                 JVector<std::int64_t>, JVector<float>, JVector<double>, JVector<JString>,
                                 JVector<Object>, Hashtable, Dictionary>;

    Object();
    Object(Byte value);
    Object(bool value);
    Object(std::int16_t value);
    Object(int value);
    Object(std::int64_t value);
    Object(float value);
    Object(double value);
    Object(JString value);
    Object(const char* value);
    Object(JVector<Byte> value);
    Object(JVector<bool> value);
    Object(JVector<std::int16_t> value);
    Object(JVector<int> value);
    Object(JVector<std::int64_t> value);
    Object(JVector<float> value);
    Object(JVector<double> value);
    Object(JVector<JString> value);
    Object(JVector<Object> value);
    Object(Hashtable value);
    Object(Dictionary value);
    template <ByteCode Code>
    Object(Code code) : Object(static_cast<Byte>(code)) {}
    Object(const void*) = delete;  // A pointer would silently become a bool.

    Object(const Object& other);
    Object(Object&& other) noexcept;
    Object& operator=(const Object& other);
    Object& operator=(Object&& other) noexcept;
    ~Object();

    bool isNull() const { return value.index() == 0; }
    template <typename T>
    bool is() const {
        return std::holds_alternative<T>(value);
    }
    // Null when the object holds another type.
    template <typename T>
    const T* as() const {
        return std::get_if<T>(&value);
    }
    template <typename T>
    T get(T fallback = T{}) const {
        if (const T* held = as<T>()) return *held;
        return fallback;
    }
    const Variant& variant() const { return value; }

    JString toString(bool withTypes = false) const;
    bool operator==(const Object& other) const;

private:
    Variant value;
};

struct Entry {
    Key key;
    Object value;
};

template <typename T>
const T* Table::find(const Key& key) const {
    return (*this)[key].template as<T>();
}

template <typename T>
T Table::get(const Key& key, T fallback) const {
    return (*this)[key].template get<T>(std::move(fallback));
}

// The wall clock in milliseconds. It wraps every 49 days, so only differences mean anything.
int getTimeUnix();

// `later - earlier` for two readings of a clock that wraps.
constexpr int timeBetween(int earlier, int later) {
    return static_cast<int>(static_cast<unsigned>(later) - static_cast<unsigned>(earlier));
}

}  // namespace RoomService::Common
