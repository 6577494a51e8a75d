/*
 * Decides which property changes a client may make and measures property tables in two ways: a
 * weight that limits what may be kept, and a footprint that estimates the heap bytes behind a
 * table. Both walk the entries and descend through a visitor into strings, vectors and nested
 * tables. The two change functions work on a copy that apply edits and checks, so a refusal leaves
 * the caller's table as it was. The default room properties are both starting values and the
 * record of each one's type.
 */
#include "server/Properties.h"

#include <algorithm>

#include "transport/Wire.h"

namespace RoomService::Server {
namespace {

constexpr std::size_t kMaxProperties = 64;
// A flat charge per entry or non-arithmetic element, so that many tiny values still add up.
constexpr std::size_t kWeightOfAValue = 32;

// 50 shares of 65536 make 3276800 bytes, and at 32 a value at most 102400 values. Raising either
// limit has to keep both figures inside a frame.
static_assert((kMaxSeats + 2) * kMaxPropertyWeight <= Wire::kToClient.bodyBytes);
static_assert((kMaxSeats + 2) * kMaxPropertyWeight / kWeightOfAValue <= Wire::kToClient.values);

// What a value weighs beyond the place that holds it.
struct ContentWeight {
    template <typename T>
    std::size_t operator()(const T& value) const {
        if constexpr (std::derived_from<T, Table>) {
            return weightOf(value);
        } else if constexpr (std::same_as<T, Object>) {
            return std::visit(*this, value.variant());
        } else if constexpr (std::same_as<T, JString>) {
            return value.size();
        } else {
            return 0;
        }
    }

    template <typename T>
    std::size_t operator()(const JVector<T>& elements) const {
        // Numbers weigh their own size, other elements the flat charge too: two strings of 5
        // characters make 2 * (32 + 5) = 74.
        if constexpr (std::is_arithmetic_v<T>) return elements.size() * sizeof(T);
        std::size_t weight = 0;
        for (const T& element : elements) weight += kWeightOfAValue + (*this)(element);
        return weight;
    }
};

// What the C library takes for a block of `bytes`: its size word, rounded up to 16, and never less than 32.
std::size_t blockOf(std::size_t bytes) {
    constexpr std::size_t kSizeWord = 8;
    constexpr std::size_t kAlignment = 16;
    constexpr std::size_t kSmallestBlock = 32;
    if (bytes == 0) return 0;
    // 24 bytes give 47 / 16 * 16 = 32, while 25 bytes already give 48.
    return std::max(kSmallestBlock, (bytes + kSizeWord + kAlignment - 1) / kAlignment * kAlignment);
}

std::size_t heapOf(const JString& text) {
    constexpr std::size_t kCharactersInPlace = 15;
    // Up to 15 characters sit inside the string object; 16 need 17 bytes with the terminating
    // zero.
    return text.size() > kCharactersInPlace ? blockOf(text.size() + 1) : 0;
}

// What a value allocates beyond the place that holds it.
struct ContentFootprint {
    template <typename T>
    std::size_t operator()(const T& value) const {
        if constexpr (std::derived_from<T, Table>) {
            return footprintOf(value);
        } else if constexpr (std::same_as<T, JString>) {
            return heapOf(value);
        } else {
            return 0;
        }
    }

    template <typename T>
    std::size_t operator()(const JVector<T>& elements) const {
        if constexpr (std::same_as<T, bool>) {
            return blockOf((elements.size() + 7) / 8);
        } else {
            std::size_t footprint = blockOf(elements.size() * sizeof(T));
            if constexpr (!std::is_arithmetic_v<T>) {
                // The elements' own places are in the block above, so only what they allocate
                // further is added.
                for (const T& element : elements) footprint += (*this)(element);
            }
            return footprint;
        }
    }

    std::size_t operator()(const Object& value) const { return std::visit(*this, value.variant()); }
};

bool isWritablePlayerProperty(const Entry& entry) {
    return entry.key == PlayerProperty::Name && entry.value.is<JString>();
}

// Those that a room has from the start may be changed, but must keep their type.
bool isWritableRoomProperty(const Entry& entry) {
    static const Hashtable defaults = defaultRoomProperties();
    // Only the type is compared, so MaxPlayers, a Byte from the start, takes another Byte but not
    // an int. Null is turned down, so these cannot be deleted.
    return !entry.value.isNull() && entry.value.variant().index() == defaults[entry.key].variant().index();
}

void apply(Hashtable& properties, const Hashtable& changes, bool (*isWritable)(const Entry&)) {
    require(changes.size() <= kMaxProperties, ErrorCode::TooLarge, "too many properties");
    for (const Entry& entry : changes) {
        require(entry.key.is<JString>() || isWritable(entry), ErrorCode::Malformed,
                "not a writable property");
        if (entry.value.isNull()) {
            properties.remove(entry.key);
        } else {
            properties.put(entry.key, entry.value);
        }
    }
    // The result needs a check of its own: 40 present and 40 new properties would make 80.
    require(properties.size() <= kMaxProperties, ErrorCode::TooLarge, "too many properties");
    require(weightOf(properties) <= kMaxPropertyWeight, ErrorCode::TooLarge, "the properties are too large");
}

}  // namespace

std::size_t weightOf(const Table& table) {
    std::size_t weight = 0;
    for (const Entry& entry : table) {
        const JString* name = entry.key.as<JString>();
        // An entry "map" with the value "forest" weighs 32 + 3 + 6 = 41; a key that is no string
        // is covered by the flat charge.
        weight += kWeightOfAValue + (name != nullptr ? name->size() : 0) + ContentWeight()(entry.value);
    }
    return weight;
}

std::size_t footprintOf(const Table& table) {
    std::size_t footprint = blockOf(table.size() * sizeof(Entry));
    for (const Entry& entry : table) {
        const JString* name = entry.key.as<JString>();
        footprint += (name != nullptr ? heapOf(*name) : 0) + ContentFootprint()(entry.value);
    }
    return footprint;
}

Hashtable changedPlayerProperties(Hashtable current, const Hashtable& changes) {
    apply(current, changes, isWritablePlayerProperty);
    return current;
}

Hashtable changedRoomProperties(Hashtable current, const Hashtable& changes) {
    apply(current, changes, isWritableRoomProperty);
    checkNames(current.get<JVector<JString>>(RoomProperty::ListedInLobby), kMaxProperties);
    checkNames(current.get<JVector<JString>>(RoomProperty::ExpectedUsers), kMaxSeats);
    // The player count of 0 stands in for any other, since a Byte adds nothing to the weight.
    require(weightOf(listingOf(current, 0)) <= kMaxListingWeight, ErrorCode::TooLarge,
            "the listed properties are too large");
    return current;
}

Hashtable defaultRoomProperties() {
    return {{RoomProperty::MaxPlayers, Byte{0}},
            {RoomProperty::IsOpen, true},
            {RoomProperty::IsVisible, true},
            {RoomProperty::ListedInLobby, JVector<JString>()},
            {RoomProperty::ExpectedUsers, JVector<JString>()}};
}

Hashtable listingOf(const Hashtable& roomProperties, std::size_t playerCount) {
    Hashtable listing{{RoomProperty::MaxPlayers, roomProperties[RoomProperty::MaxPlayers]},
                      {RoomProperty::IsOpen, roomProperties[RoomProperty::IsOpen]},
                      {RoomProperty::PlayerCount, static_cast<Byte>(playerCount)}};
    for (const JString& name : roomProperties.get<JVector<JString>>(RoomProperty::ListedInLobby)) {
        // A name may be listed before the room has such a property; it is then left out.
        if (roomProperties.contains(name)) listing.put(name, roomProperties[name]);
    }
    return listing;
}

bool hasValues(const Hashtable& properties, const Hashtable& expected) {
    // An empty `expected` holds for any table, which is how a change without a condition passes.
    return std::ranges::all_of(expected,
                               [&](const Entry& entry) { return properties[entry.key] == entry.value; });
}

}  // namespace RoomService::Server
