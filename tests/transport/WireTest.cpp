/*
 * Checks the byte format of messages in both directions, then the cutting of a stream into frames.
 * The helpers build events around one value and strip the length prefix from encoded messages,
 * because decode takes a bare body. Bodies are mostly encoded under kRoomy and decoded under
 * kToServer, so that the receiver's limits are tested apart from the sender's.
 */
#include <gtest/gtest.h>

#include "transport/Crypto.h"
#include "transport/Wire.h"

namespace RoomService::Wire {
namespace {

using namespace Common;
using namespace Transport;

// Must stay wider than kToServer in every field, or bodyOf could not build the oversized bodies
// that decode has to refuse.
constexpr Limits kRoomy{.bodyBytes = 16 << 20, .values = 1 << 20, .depth = 100};

EventData eventOf(Object data) {
    return {EventCode{2}, {{ParameterCode::Data, std::move(data)}}};
}

std::string bodyOf(const Message& message) {
    return encode(message, kRoomy).value().substr(kLengthBytes);
}

// Spaces only group the digits for the reader and are removed before conversion.
std::string bytesOf(std::string hex) {
    std::erase(hex, ' ');
    return fromHex(hex).value();
}

// The innermost number counts as a level: nestedTo(3) is {"in": {"in": 1}}. The depth must be at
// least 1, or the recursion never reaches its end.
Object nestedTo(int depth) {
    return depth == 1 ? Object(1) : Object(Hashtable{{"in", nestedTo(depth - 1)}});
}

EventData eventOfEveryType() {
    // The text has an explicit length of 5, three bytes for the character, one for the zero and
    // one for the x; without it the text would end at the zero.
    return eventOf(JVector<Object>{
        Object(), Byte{255}, true, std::int16_t{-2}, -3, std::int64_t{-5'000'000'000}, 1.5F, -2.25,
        JString("帥\0x", 5), JVector<Byte>{0, 200}, JVector<bool>{true, false}, JVector<std::int16_t>{-1},
        JVector<int>{}, JVector<std::int64_t>{7}, JVector<float>{0.5F}, JVector<double>{8.0},
        JVector<JString>{"", "b"}, Hashtable{{Byte{9}, 1}, {"a", 2}, {Byte{3}, 3}, {-4, Object()}},
        Dictionary{{"k", Hashtable()}}});
}

TEST(Wire, CarriesEveryTypeAndTheOrderOfTables) {
    const auto received = decode(bodyOf(eventOfEveryType()), kToServer);
    ASSERT_TRUE(received);
    EXPECT_EQ(std::get<EventData>(*received).parameters, eventOfEveryType().parameters);
    // Table equality ignores order, so the text forms are compared as well.
    EXPECT_EQ(std::get<EventData>(*received).toString(true, true), eventOfEveryType().toString(true, true));
}

// The example of docs/protocol.md. Released games depend on these bytes.
TEST(Wire, WritesTheDocumentedBytes) {
    const OperationRequest request{OperationCode::RaiseEvent,
                                   {{ParameterCode::EventCode, Byte{9}}, {ParameterCode::Data, "hi"}}};
    // The length 0x13 is 19 and leaves out its own four bytes: 6 up to the entry count, 4 for the
    // first entry, 9 for the second.
    EXPECT_EQ(encode(request, kToServer), bytesOf("00000013 03 fd 00000002 01f4 0109 01f5 08 00000002 6869"));
}

TEST(Wire, RefusesEveryTruncationOfABody) {
    const std::string body = bodyOf(eventOfEveryType());
    for (std::size_t size = 0; size < body.size(); ++size)
        EXPECT_FALSE(decode(body.substr(0, size), kToServer)) << size;
}

TEST(Wire, RefusesMalformedBodies) {
    // The sound body that most of the faulty ones below vary, showing that their refusal comes
    // from the fault and not from the rest.
    ASSERT_TRUE(decode(bytesOf("05 02 00000001 01f5 0201"), kToServer));
    for (const auto& [fault, hex] : {std::pair{"unknown message", "07"},
                                     {"bytes left over", "05 02 00000001 01f5 0201 00"},
                                     {"unknown type", "05 02 00000001 01f5 14"},
                                     {"bool that is neither", "05 02 00000001 01f5 0202"},
                                     {"bool as a key", "05 02 00000001 0201 00"},
                                     {"key twice", "05 02 00000003 01f5 00 01f4 00 01f5 00"},
                                     {"endless table", "05 02 ffffffff"},
                                     {"endless text", "05 02 00000001 01f5 08 ffffffff 61"}}) {
        EXPECT_FALSE(decode(bytesOf(hex), kToServer)) << fault;
    }
}

TEST(Wire, SenderAndReceiverDrawTheLimitsAtTheSamePlace) {
    // An empty text still writes its length field, so every added byte lengthens the body by
    // exactly one and longestText fills it to the limit.
    const std::size_t longestText = kToServer.bodyBytes - bodyOf(eventOf("")).size();
    const std::vector<std::pair<Object, Object>> lastGoodAndFirstBad{
        {nestedTo(kToServer.depth), nestedTo(kToServer.depth + 1)},
        {JVector<Object>(kToServer.values - 1), JVector<Object>(kToServer.values)},
        {JString(longestText, 'x'), JString(longestText + 1, 'x')}};
    for (const auto& [good, bad] : lastGoodAndFirstBad) {
        EXPECT_TRUE(encode(eventOf(good), kToServer));
        EXPECT_TRUE(decode(bodyOf(eventOf(good)), kToServer));
        EXPECT_FALSE(encode(eventOf(bad), kToServer));
        // bodyOf encodes under kRoomy, so the bad body exists and decode must refuse it by itself.
        EXPECT_FALSE(decode(bodyOf(eventOf(bad)), kToServer));
    }
    // 65'536 is one more than 16 bits can hold and would be written as 0, although kRoomy allows
    // that many values.
    EXPECT_FALSE(encode(eventOf(JVector<Byte>(65'536)), kRoomy)) << "its count would wrap";
}

TEST(FrameSplitter, FindsTheFramesHoweverTheStreamIsCut) {
    const std::string stream = bytesOf("00000002 6162 00000000 00000003 636465");
    // Step 1 cuts inside every length field, while step 17 delivers the whole stream at once, so
    // next is called until it has nothing more. The empty frame in the middle must come out as a
    // body and not end that loop.
    for (std::size_t step = 1; step <= stream.size(); ++step) {
        FrameSplitter splitter(kToServer);
        std::vector<std::string> bodies;
        for (std::size_t at = 0; at < stream.size(); at += step) {
            splitter.feed(stream.substr(at, step));
            while (const auto body = splitter.next()) bodies.emplace_back(*body);
        }
        EXPECT_EQ(bodies, (std::vector<std::string>{"ab", "", "cde"})) << step;
    }
}

}  // namespace
}  // namespace RoomService::Wire
