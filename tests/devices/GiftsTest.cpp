// The calendar of daily gifts, and the bonus for a share.

#include "tests/devices/Club.h"

namespace {

constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kDecember29 = 1'798'545'600;  // 2026, at noon.

class Gifts : public Club {
protected:
    // Starts the game on that day and taps that day of the run twice. Answers the coins that it brought.
    std::int64_t claim(Device& device, std::int64_t time, int dayOfRun) {
        // A device takes its clock from the options when it starts, so the time is set before the
        // restart. The balance is read after it, so that only the taps count.
        device.options.startTime = time;
        restart(device);
        const std::int64_t before = device.state().money;
        device.press("BtnEvent.png");
        // The second tap must add nothing. If it paid as well, the difference would be two gifts
        // and the comparison would fail.
        for (int tap = 0; tap < 2; ++tap) {
            device.press("Day " + std::to_string(dayOfRun));
            device.press("LABEL_OK");
        }
        return device.state().money - before;
    }
};

TEST_F(Gifts, EightDaysInARowPayGrowingGiftsOnceEachAndTheNinthStartsOver) {
    Device& device = arrive({"Ann"});
    // From the third day on, each gift is the sum of the two before it, such as 900 + 1'000 =
    // 1'900, up to 7'700 + 12'500 = 20'200. The ninth entry is the first gift again.
    const std::vector<int> gifts{900, 1'000, 1'900, 2'900, 4'800, 7'700, 12'500, 20'200, 900};
    for (int day = 0; day < std::ssize(gifts); ++day) {
        // Day 7 of the loop gives 8, the last day of the run, and day 8 gives 1.
        EXPECT_EQ(claim(device, kStartTime + day * kDay, day % 8 + 1), gifts[day]) << day;
    }
    EXPECT_EQ(claim(device, kStartTime + 8 * kDay + 60, 1), 0) << "after a restart on the same day";
    EXPECT_EQ(claim(device, kStartTime + 8 * kDay + 120, 2), 0) << "tomorrow's";
}

TEST_F(Gifts, AMissedDayAndNewYearStartTheRunAgain) {
    Device& device = arrive({"Ann"});
    struct Visit {
        int daysLater;
        int dayOfRun;
        int gift;
    };
    // The claims of December 26 and 27 make a run, which the gap before the 30th breaks. The 31st
    // continues the new run, yet January 1 starts over although no day was missed. Its second
    // visit pays nothing, and January 2 is the second day.
    for (const Visit visit : {Visit{-3, 1, 900}, Visit{-2, 2, 1'000}, Visit{1, 1, 900}, Visit{2, 2, 1'000},
                              Visit{3, 1, 900}, Visit{3, 1, 0}, Visit{4, 2, 1'000}}) {
        EXPECT_EQ(claim(device, kDecember29 + visit.daysLater * kDay, visit.dayOfRun), visit.gift)
            << visit.daysLater;
    }
}

TEST_F(Gifts, AGameLeftOpenOverMidnightLosesNoDayOfTheRun) {
    Device& device = arrive({"Ann"});
    const auto take = [&](const char* day) {
        device.press(day);
        device.press("LABEL_OK");
    };
    // Half a day and 5 seconds before noon is 23:59:55 of the day before. The calendar is opened
    // then, and the 6 seconds below carry it past midnight.
    device.options.startTime = kDecember29 - kDay / 2 - 5;
    restart(device);
    const std::int64_t before = device.state().money;
    device.press("BtnEvent.png");
    device.step(6);
    take("Day 1");
    device.press("Back.png");
    device.waitAndPress("SANDBOX_ADVERT_TEXT");
    device.press("BtnEvent.png");
    take("Day 2");
    // Both gifts in one session mean that the first counted for the old day and left the second
    // free for the new one.
    EXPECT_EQ(device.state().money - before, 900 + 1'000);
}

TEST_F(Gifts, APlayerWithoutABetIsPaidForACompletedShareOnceADay) {
    Device& device = arrive({.name = "Ann", .money = 999});
    const auto share = [&](const char* answer) {
        expectMessage(device, "MESSAGE_DAILY_BONUS", "1.000");
        awaitText(device, device.text("SANDBOX_SHARE_TEXT"));
        device.press(answer);
        device.step(1);
    };
    share("LABEL_CANCEL");
    expectMessage(device, "MESSAGE_SHARE_FAILED");
    EXPECT_EQ(device.state().money, 999);

    // The cancelled share did not use up the day's bonus, so the next start offers it again.
    restart(device);
    share("LABEL_OK");
    EXPECT_EQ(device.state().money, 1'999);

    // A history slot makes her poor again.
    device.press("LABEL_HISTORY");
    device.press("Unlock for 1.000 coins");
    device.press("LABEL_OK");
    // She has 999 coins as at the beginning and the date is unchanged, so only the bonus already
    // paid today can keep the message away.
    restart(device);
    EXPECT_EQ(device.state().money, 999);
    EXPECT_FALSE(device.state().shows("message"));
}

}  // namespace
