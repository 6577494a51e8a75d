/*
 * Checks that a date's local and UTC fields go on describing one instant as single fields are set,
 * across a month's end and into daylight saving.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "framework/util/ZDate.h"

namespace {

constexpr int kHour = 3600;

void useZone(const char* zone, int offset) {
    setenv("TZ", zone, 1);
    tzset();
    ZDate::create().setTimezoneOffset(offset);
}

TEST(ZDate, KeepsLocalAndUniversalFieldsInStep) {
    // POSIX counts offsets westwards, so "<+07>-7" is seven hours ahead of UTC, in agreement with
    // the positive offset beside it.
    useZone("<+07>-7", 7 * kHour);
    ZDate date = ZDate::createWithTimevalWithLocaltime(10, 500000);
    EXPECT_EQ(date.getTime(), 10.5);
    EXPECT_EQ(date.description(), "7:0 1/1");
    EXPECT_EQ(date.getYear(), 1970);
    EXPECT_EQ(date.getUTCHours(), 0);

    date.setDay(32);
    EXPECT_EQ(date.description(), "7:0 1/2");

    // 20:00 UTC on 1 February is 03:00 on the 2nd at UTC+7, so the local day moves on while the
    // UTC day stays 1.
    date.setUTCHours(20);
    EXPECT_EQ(date.description(), "3:0 2/2");
    EXPECT_EQ(date.getUTCDay(), 1);
}

TEST(ZDate, KeepsTheHourWhenMovedIntoSummerTime) {
    useZone("CET-1CEST,M3.5.0,M10.5.0/3", kHour);
    ZDate date = ZDate::createWithTimevalWithLocaltime(1704106800);
    ASSERT_EQ(date.description(), "12:0 1/1");
    date.setMonth(7);
    EXPECT_EQ(date.description(), "12:0 1/7");
}

}  // namespace
