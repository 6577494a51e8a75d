/*
 * Turns messages into frames and back, and cuts an incoming stream into frame bodies. Going out,
 * encode fills one Writer with the tagged body, holds it against the limits and has a second
 * Writer put the length in front. Coming in, FrameSplitter finds the bodies and decode runs a
 * Reader over one of them. Writer and Reader mirror each other overload by overload, so a change
 * to the fields or their order in one must be made in the other. Both inherit an Allowance, whose
 * verdict encode and decode check when the work is done.
 */
#include "transport/Wire.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace RoomService::Wire {
namespace {

using namespace Common;
using namespace Transport;

using ArrayCount = std::uint16_t;
using Length = std::uint32_t;

template <typename T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// The unsigned integer that holds the bits of a number.
template <typename T>
using Bits =
    std::conditional_t<sizeof(T) == 1, std::uint8_t,
                       std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                          std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

// Writer and reader count values and depth alike, so whatever one lets through the other takes.
class Allowance {
public:
    explicit Allowance(const Limits& limits) : valuesLeft(limits.values), depthLeft(limits.depth) {}

    bool isGood() const { return good; }

protected:
    // A fault sticks: once good is false no later condition can make it true, so the result also
    // tells whether anything failed earlier.
    bool require(bool condition) { return good = good && condition; }

    bool countValues(std::size_t count) {
        if (require(count <= valuesLeft)) valuesLeft -= count;
        return good;
    }

    // Texts and objects cost memory beyond their bytes; numbers do not.
    template <typename Element>
    bool countElements(std::size_t count) {
        return countValues(Number<Element> ? 0 : count);
    }

    template <typename Work>
    void nested(const Work& work) {
        // The level is given back even after a refusal, so siblings do not add up and only real
        // nesting counts. With a depth of 16, sixteen objects inside one another pass and the
        // seventeenth fails before its work runs.
        if (require(--depthLeft >= 0)) work();
        ++depthLeft;
    }

private:
    std::size_t valuesLeft;
    int depthLeft;
    bool good = true;
};

class Writer : public Allowance {
public:
    using Allowance::Allowance;

    template <Number T>
    void write(T number) {
        // The highest byte goes first, so the int 258 becomes 0, 0, 1, 2. The bits pass through an
        // unsigned type, so negative and floating-point numbers take the same path.
        const std::uint64_t bits = std::bit_cast<Bits<T>>(number);
        for (int shift = 8 * (sizeof(T) - 1); shift >= 0; shift -= 8)
            bytes += static_cast<char>(bits >> shift);
    }

    void write(const JString& text) {
        write(static_cast<Length>(text.size()));
        bytes += text;
    }

    template <typename T>
    void write(const JVector<T>& elements) {
        // The count has two bytes on the wire, and the cast below would cut a longer one to a
        // wrong number. 65535 elements still fit.
        if (!require(elements.size() <= std::numeric_limits<ArrayCount>::max())) return;
        if (!countElements<T>(elements.size())) return;
        write(static_cast<ArrayCount>(elements.size()));
        for (const T& element : elements) write(element);
    }

    template <std::derived_from<Table> T>
    void write(const T& table) {
        if (!countValues(table.size())) return;
        write(static_cast<Length>(table.size()));
        for (const Entry& entry : table) {
            // The key goes out with a tag like any object, which lets the reader tell the byte 1
            // from the int 1.
            write(asObject(entry.key));
            write(entry.value);
        }
    }

    void write(const Object& object) {
        nested([&] { writeTagged(object.variant()); });
    }

    void write(std::monostate) {}
    void write(const Dismissal&) {}
    void write(const Ping& ping) { write(ping.clientTime); }
    void write(const Pong& pong) { writeAll(pong.clientTime, pong.serverTime); }
    void write(const OperationRequest& request) { writeAll(request.code, request.parameters); }
    void write(const EventData& event) { writeAll(event.code, event.parameters); }

    void write(const OperationResponse& response) {
        writeAll(response.code, response.returnCode, response.debugMessage, response.parameters);
    }

    void write(const Hello& hello) {
        write(hello.version);
        for (const Byte byte : hello.key) write(byte);
    }

    template <typename Variant>
    void writeTagged(const Variant& variant) {
        write(static_cast<Byte>(variant.index()));
        std::visit([this](const auto& held) { this->write(held); }, variant);
    }

    std::string bytes;

private:
    template <typename... Fields>
    void writeAll(const Fields&... fields) {
        (write(fields), ...);
    }

    static Object asObject(const Key& key) {
        if (key.is<Byte>()) return key.get<Byte>();
        if (key.is<int>()) return key.get<int>();
        return key.get<JString>();
    }
};

// After the first fault every read gives zeros and every loop ends, so callers check once, at the end.
class Reader : public Allowance {
public:
    Reader(std::string_view bytes, const Limits& limits) : Allowance(limits), rest(bytes) {}

    bool isAtEnd() const { return rest.empty(); }

    template <Number T>
    void read(T& number) {
        std::uint64_t bits = 0;
        for (const char byte : take(sizeof(T))) bits = bits << 8 | static_cast<Byte>(byte);
        if constexpr (std::same_as<T, bool>) {
            require(bits <= 1);
            number = bits != 0;
        } else {
            number = std::bit_cast<T>(static_cast<Bits<T>>(bits));
        }
    }

    void read(JString& text) { text = take(next<Length>()); }

    template <typename T>
    void read(JVector<T>& elements) {
        const std::size_t count = next<ArrayCount>();
        // The count is held against the bytes that are left before memory is reserved for it, so a
        // few bytes cannot claim room for 65535 elements.
        if (!require(count <= rest.size()) || !countElements<T>(count)) return;
        elements.reserve(count);
        while (isGood() && elements.size() < count) elements.push_back(next<T>());
    }

    template <std::derived_from<Table> T>
    void read(T& table) {
        const std::size_t count = next<Length>();
        // The four-byte count can claim billions of entries. It is charged in full before the
        // first is read, and a refusal keeps the loop from starting.
        countValues(count);
        while (isGood() && table.size() < count) {
            Key key = nextKey();
            table.append(std::move(key), next<Object>());
        }
        require(hasDistinctKeys(table));
    }

    void read(Object& object) {
        nested([&] { readTagged<Object::Variant>(object); });
    }

    void read(Dismissal&) {}
    void read(Ping& ping) { read(ping.clientTime); }
    void read(Pong& pong) { readAll(pong.clientTime, pong.serverTime); }
    void read(OperationRequest& request) { readAll(request.code, request.parameters); }
    void read(EventData& event) { readAll(event.code, event.parameters); }

    void read(OperationResponse& response) {
        readAll(response.code, response.returnCode, response.debugMessage, response.parameters);
    }

    void read(Hello& hello) {
        read(hello.version);
        for (Byte& byte : hello.key) read(byte);
    }

    template <typename T>
    T next() {
        T value{};
        read(value);
        return value;
    }

    // Reads a tag, then the type at that position of `Variant`.
    template <typename Variant, typename Target>
    void readTagged(Target& target) {
        const std::size_t tag = next<Byte>();
        if (require(tag < std::variant_size_v<Variant>)) readAlternative<Variant>(tag, target);
    }

private:
    // Turns the run-time tag into a compile-time type by counting Index up until it equals the
    // tag: tag 2 passes over 0 and 1 and reads the alternative at position 2. The caller has
    // checked the range.
    template <typename Variant, std::size_t Index = 0, typename Target>
    void readAlternative(std::size_t tag, Target& target) {
        if constexpr (Index < std::variant_size_v<Variant>) {
            using Held = std::variant_alternative_t<Index, Variant>;
            if (tag != Index) return readAlternative<Variant, Index + 1>(tag, target);
            if constexpr (!std::same_as<Held, std::monostate>) target = next<Held>();
        }
    }

    template <typename... Fields>
    void readAll(Fields&... fields) {
        (read(fields), ...);
    }

    // All input is used up through here, so this one check bounds every read. The view points into
    // the caller's bytes and must be copied to outlast them.
    std::string_view take(std::size_t count) {
        if (!require(count <= rest.size())) return {};
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    Key nextKey() {
        const auto object = next<Object>();
        if (object.is<Byte>()) return object.get<Byte>();
        if (object.is<int>()) return object.get<int>();
        require(object.is<JString>());
        return object.get<JString>();
    }

    // Sorted, because comparing every pair would let one large table stall the server.
    static bool hasDistinctKeys(const Table& table) {
        // Pointers are sorted, not entries, so the table keeps its order and no key is copied.
        // Equal keys end up side by side, where one pass finds them.
        std::vector<const Key*> keys;
        keys.reserve(table.size());
        for (const Entry& entry : table) keys.push_back(&entry.key);
        std::ranges::sort(keys, [](const Key* a, const Key* b) { return *a < *b; });
        return std::ranges::adjacent_find(keys, [](const Key* a, const Key* b) { return *a == *b; }) ==
               keys.end();
    }

    std::string_view rest;
};

}  // namespace

std::optional<std::string> encode(const Message& message, const Limits& limits) {
    Writer body(limits);
    body.writeTagged(message);
    if (!body.isGood() || body.bytes.size() > limits.bodyBytes) return std::nullopt;
    // A body written as a text gets exactly the form of a frame, its four-byte length and then its
    // bytes. This draws on neither values nor depth, so the second Writer cannot refuse it.
    Writer frame(limits);
    frame.write(body.bytes);
    return std::move(frame.bytes);
}

std::optional<Message> decode(std::string_view body, const Limits& limits) {
    if (body.size() > limits.bodyBytes) return std::nullopt;
    Reader reader(body, limits);
    Message message;
    reader.readTagged<Message>(message);
    if (!reader.isGood() || !reader.isAtEnd()) return std::nullopt;
    return message;
}

// Bodies are handed out as views into the buffer while consumed moves on, and used bytes are
// erased only when no whole frame is left. Bodies of 3 and 5 bytes move it to 7 and then 16; the
// call after that shifts what remains to the front.
std::optional<std::string_view> FrameSplitter::next() {
    const std::string_view rest = std::string_view(buffer).substr(consumed);
    if (rest.size() >= kLengthBytes) {
        const std::size_t length = Reader(rest, {}).next<Length>();
        // A broken stream keeps the bad length at the front of the buffer, so each later call
        // finds it again.
        broken = length > maxBodyBytes;
        if (!broken && length <= rest.size() - kLengthBytes) {
            consumed += kLengthBytes + length;
            return rest.substr(kLengthBytes, length);
        }
    }
    buffer.erase(0, std::exchange(consumed, 0));
    // An idle connection should not keep the memory of its largest frame.
    if (buffer.empty()) buffer.shrink_to_fit();
    return std::nullopt;
}

}  // namespace RoomService::Wire
