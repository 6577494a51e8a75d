/*
 * Checks the string helpers of ZUtility by value, without a running engine: writing numbers,
 * cutting and editing text, and encoding bytes. Text is handled as UTF-8 bytes, so lengths are
 * counted in bytes, and changing case touches ASCII letters only.
 */
#include <limits>

#include <gmock/gmock.h>

#include "framework/util/ZUtility.h"

namespace {

TEST(Numbers, AreGroupedByThousands) {
    // The sign does not count as a digit, so -100 gets no dot. The smallest 64-bit value has no
    // positive counterpart in its type, so simply negating it would overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {-100, "-100"},
        {1000, "1.000"},
        {-260000, "-260.000"},
        {9999999999, "9.999.999.999"},
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036.854.775.808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ZUtility::standardizeNumber(value), text);
}

TEST(Numbers, WithAFractionShowSixDigitsAtMost) {
    EXPECT_EQ(ZUtility::toString(0.99F), "0.99");
    EXPECT_EQ(ZUtility::toString(90.0F), "90");
    // Six significant digits, not six decimals: 1234567 is rounded and written with an exponent.
    EXPECT_EQ(ZUtility::toString(1234567.0F), "1.23457e+06");
}

TEST(Strings, AreCutBetweenCharactersOnly) {
    EXPECT_EQ(ZUtility::standardizeString("Gertrude", 8, true), "Gertrude");
    // A negative length means no limit. The two dots come on top of the limit, so five letters
    // give a text of seven.
    EXPECT_EQ(ZUtility::standardizeString("Gertrude", -1, true), "Gertrude");
    EXPECT_EQ(ZUtility::standardizeString("Gertrude", 5, true), "Gertr..");
    // Each of these characters takes three bytes. Five bytes hold the first one and a part of the
    // second, which is dropped whole; two bytes hold none.
    EXPECT_EQ(ZUtility::standardizeString("象棋", 5, true), "象..");
    EXPECT_EQ(ZUtility::standardizeString("象棋", 3, false), "象");
    EXPECT_EQ(ZUtility::standardizeString("象棋", 2, false), "");
}

TEST(Strings, AreEditedBytewise) {
    // Only the first occurrence is replaced.
    EXPECT_EQ(ZUtility::replaceString("@num of @num", "@num", "3"), "3 of @num");
    EXPECT_EQ(ZUtility::replaceString("none", "@num", "3"), "none");
    // The signs around the letters are the direct neighbours of A to Z and a to z in ASCII, so a
    // range that is off by one would change them.
    EXPECT_EQ(ZUtility::toLowerString("@AZ[É"), "@az[É");
    EXPECT_EQ(ZUtility::toUpperString("`az{é"), "`AZ{é");
    // Empty pieces are kept, also the one after the last comma, and a null text counts as one
    // empty piece.
    EXPECT_THAT(ZUtility::split("a,,b,", ","), testing::ElementsAre("a", "", "b", ""));
    EXPECT_THAT(ZUtility::split(nullptr, ","), testing::ElementsAre(""));
}

TEST(Encodings, MatchThePublishedValues) {
    // The value is above 2147483647, so it has to stay unsigned on its way into the text.
    EXPECT_EQ(ZUtility::toString(ZUtility::encodeCRC("123456789")), "3421780262");
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ZUtility::base64_encode(bytes), text);
        EXPECT_EQ(ZUtility::base64_decode(text), bytes);
    }
}

TEST(Encodings, Base64StopsAtTheFirstForeignCharacter) {
    // Decoding ends at the line break, but the two characters before it still give one byte, the
    // b. In the next line a lone Y holds only six bits, too few for a byte, and is dropped.
    EXPECT_EQ(ZUtility::base64_decode("Zm9vYg\nYmFy"), "foob");
    EXPECT_EQ(ZUtility::base64_decode("Zm9vY mFy"), "foo");
}

TEST(Encodings, ScrambledTextOfAnyLengthComesBack) {
    std::string bytes;
    for (int length = 1; length < 20; ++length) {
        // One byte is added per round, so every remainder of the length by three occurs. The first
        // bytes lie above 127 and the sixteenth is zero, so neither a sign nor a zero byte may
        // disturb the way back.
        bytes += static_cast<char>(256 - length * 16);
        EXPECT_NE(ZUtility::my_encode(bytes), ZUtility::base64_encode(bytes));
        EXPECT_EQ(ZUtility::my_decode(ZUtility::my_encode(bytes)), bytes);
    }
}

}  // namespace
