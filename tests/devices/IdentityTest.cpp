// Who a player is: the first gift, the name and the avatar, on the own device and on the rival's.

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/graphics/Bitmap.h"
#include "tests/devices/Club.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The top byte is left out of the comparison in showsPhoto, so only the three lower bytes have to
// match.
constexpr std::uint32_t kMagenta = 0xFFFF00FF;

class Identity : public Club {
protected:
    // Returns as soon as the last button is pressed, without waiting for the answer. The caller
    // has to take the message that follows before it does anything else on the device.
    static void rename(Device& device, const std::string& name) {
        device.press("Pencil.png");
        device.press("LABEL_ACCOUNT_NAME");
        device.type(name);
        device.press("LABEL_CHANGE_NAME");
    }

    // The avatar lies in the corner of the main menu.
    static void tapAvatar(Device& device) { device.tap(75, 75); }

    // The price is agreed to first, and the file is dropped only once the picker's title is on the
    // screen.
    void dropOnPicker(Device& device, const std::filesystem::path& file) {
        tapAvatar(device);
        expectMessage(device, "MESSAGE_CHANGE_AVATAR", "100.000");
        awaitText(device, device.text("SANDBOX_PHOTO_TITLE"));
        device.drop(file);
    }

    // Of a colour that no picture of the game has.
    std::filesystem::path writePhoto() const {
        // With every pixel alike, a photo that has been scaled or cropped still shows the one
        // colour that showsPhoto looks for.
        engine::Bitmap photo(300, 200);
        std::ranges::fill(photo.pixels, kMagenta);
        return folder.write("photo.png", engine::encodePng(photo));
    }

    // Judges by the drawn screen and not by the device's state. A pixel counts if the upper four
    // bits of its three colour bytes match: 0xFFF807F5 differs from the magenta by 0x07070A, which
    // the mask clears, while 0xFFFF10FF leaves 0x001000 and is not counted.
    bool showsPhoto(Device& device) const {
        device.shot(folder / "screen.png");
        const engine::Bitmap screen = engine::decodeBitmap(folder.read("screen.png")).value();
        // JPEG may have changed the lowest bits.
        const auto isMagenta = [](std::uint32_t pixel) { return ((pixel ^ kMagenta) & 0xF0F0F0) == 0; };
        // Just 2,500 pixels are not enough; there must be more.
        return std::ranges::count_if(screen.pixels, isMagenta) > 50 * 50;
    }

    // The guest comes in by matching and so must be at the main menu or in the lobby. A failed
    // ASSERT ends only this helper, and the test goes on after it.
    void meet(Device& host, Device& guest) {
        const std::string room = createRoom(host);
        guest.press("LABEL_MATCHING");
        ASSERT_EQ(awaitRoom(guest), room);
    }
};

// The first restart comes before LABEL_OK, so the offer must outlast it with nothing paid. The
// second comes after, when another payment would show as 52,000 coins and 600 experience.
TEST_F(Identity, TheFirstGiftWaitsUntilItIsTakenAndIsPaidOnce) {
    Device& ann = arrive({.name = "Ann", .money = 0, .exp = 0, .hasHadFirstGift = false});
    awaitText(ann, "26.000");
    EXPECT_EQ(ann.state().money, 0);

    restart(ann);
    awaitText(ann, "26.000");
    ann.press("LABEL_OK");
    EXPECT_THAT(ann.state().texts, testing::IsSupersetOf({"26.000", "300"}));

    restart(ann);
    const DeviceState state = ann.state();
    EXPECT_THAT(state.screens, ElementsAre("portal"));
    EXPECT_EQ(state.money, 26'000);
    EXPECT_EQ(state.exp, 300);
}

TEST_F(Identity, ANameCanBeChangedThreeTimesAndARefusedOneDoesNotCount) {
    Device& ann = arrive({.name = "Ann"});
    // The length that counts is not that of letters: eight Cyrillic ones are refused where fifteen
    // Latin ones pass. In UTF-8 the two long names here take 16 bytes each, and the accepted ones
    // below 15, 14 and 9.
    const std::pair<const char*, const char*> refused[] = {{"   ", "MESSAGE_NAME_EMPTY"},
                                                           {"sixteen letters!", "MESSAGE_NAME_TOO_LONG"},
                                                           {"Светлана", "MESSAGE_NAME_TOO_LONG"}};
    for (const auto& [name, reason] : refused) {
        rename(ann, name);
        expectMessage(ann, reason);
        // The lobby's button lies under the open dialog, and pressing it must not change the
        // screens.
        ann.press("LABEL_LOBBY");
        EXPECT_THAT(ann.state().screens, testing::UnorderedElementsAre("portal", "changeName"));
        ann.press("LABEL_CANCEL_NORMAL");
    }

    // Still three after three refusals. The messages then count 2, 1 and 0.
    int left = 3;
    for (const char* name : {"fifteen letters", "Наталья", "김하늘"}) {
        rename(ann, name);
        expectMessage(ann, "MESSAGE_CHANGE_NAME_SUCCESS", std::to_string(--left));
        EXPECT_THAT(ann.state().texts, Contains(name));
    }

    restart(ann);
    // The name itself is pressed here instead of the pencil. With no change left, the refusal
    // comes without the dialog opening.
    ann.press("김하늘");
    expectMessage(ann, "MESSAGE_FAIL_NUM_CHANGED_NAME");
    EXPECT_THAT(ann.state().screens, ElementsAre("portal"));
}

TEST_F(Identity, TheRivalSeesANewNameAndAvatarWhichCostsItsPriceOnce) {
    Device& ann = arrive({.name = "Ann", .money = 130'000});
    rename(ann, "김하늘");
    ann.press("LABEL_OK");
    // Shows that the screen has no such colour beforehand, so the wait below can end only through
    // the new avatar.
    EXPECT_FALSE(showsPhoto(ann));
    dropOnPicker(ann, writePhoto());
    await([&] { return showsPhoto(ann); });
    // 130,000 less the price of 100,000.
    EXPECT_EQ(ann.state().money, 30'000);

    Device& bob = arrive({.name = "Bob"});
    meet(bob, ann);
    await([&] { return showsPhoto(bob); });
    EXPECT_THAT(bob.state().texts, testing::IsSupersetOf({"김하늘", "30.000"}));
    EXPECT_THAT(bob.state().missing, IsEmpty());

    // The avatar has to come back after a restart without being paid for again.
    restart(ann);
    await([&] { return showsPhoto(ann); });
    EXPECT_EQ(ann.state().money, 30'000);
}

TEST_F(Identity, AFileThatIsNoPictureCostsNothingButOneOfTheDaysTwoTries) {
    Device& ann = arrive({.name = "Ann", .money = 100'000});
    // One file exists but holds plain text, the other is never written.
    for (const std::filesystem::path& file :
         {folder.write("notes.png", "no picture"), folder / "absent.jpg"}) {
        dropOnPicker(ann, file);
        awaitText(ann, ann.text("MESSAGE_FAILED_CHANGE_AVATAR"));
        ann.press("LABEL_OK");
    }
    EXPECT_EQ(ann.state().money, 100'000);
    // The money still covers the price, so this refusal can come only from the two tries.
    ann.press("DefaultAvatar.png");
    expectMessage(ann, "MESSAGE_CANNOT_CHANGE_AVATAR", "2");
}

TEST_F(Identity, AnAvatarNeedsItsPriceAndAfterTwoTriesADaysWait) {
    // Times are in seconds: 23 hours are 82,800, short of a day's 86,400, and 25 hours are 90,000,
    // past it.
    const auto lastTried = [](std::int64_t hoursAgo) {
        return std::map<std::string, std::string>{
            {"NumChangeAvatar", "2"}, {"TimeChangeAvatar", std::to_string(kStartTime - hoursAgo * 3600)}};
    };
    Device& early = arrive({.name = "Early", .stored = lastTried(23)});
    tapAvatar(early);
    expectMessage(early, "MESSAGE_CANNOT_CHANGE_AVATAR", "2");

    // One coin short. The price is asked first, and the lack of money is told only after that.
    Device& poor = arrive({.name = "Poor", .money = 99'999, .stored = lastTried(25)});
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapAvatar(poor);
        expectMessage(poor, "MESSAGE_CHANGE_AVATAR", "100.000");
        expectMessage(poor, "MESSAGE_NOT_ENOUGH_MONEY", "100.000", "LABEL_CANCEL");
    }
}

TEST_F(Identity, APlayerWhoTakesMinutesToFindAPhotoStaysConnected) {
    Device& ann = arrive({.name = "Ann", .money = 130'000});
    tapAvatar(ann);
    ann.press("LABEL_OK");
    // Two minutes pass in one step while the picker is open. Finding a room afterwards shows that
    // the connection still serves.
    ann.step(120);
    ann.drop(writePhoto());
    await([&] { return showsPhoto(ann); });
    EXPECT_THAT(ann.state().screens, ElementsAre("portal"));
    ann.press("LABEL_MATCHING");
    awaitRoom(ann);
}

TEST_F(Identity, AStrangeNameOrAvatarFromAnotherDeviceDoesNoHarm) {
    // The line break must reach the rival's screen as a space, and the long tail must not keep the
    // start of the name from being shown.
    const std::string name = "two\nlines" + std::string(5'000, 'W');
    Device& odd = arrive({.name = "Odd",
                          .stored = {{"IsChangedName", "1"},
                                     {"ChangedName", name},
                                     {"IsChangedAvatar", "1"},
                                     {"ChangedAvatar", "file://" + writePhoto().string()}}});
    Device& bob = arrive({.name = "Bob"});
    meet(odd, bob);
    EXPECT_TRUE(bob.state().showsText("two linesWWW"));
    // The address names a real magenta file on this machine, so if Bob's device opened it, the
    // photo would show. The step gives it time to do so before the check.
    bob.step(1);
    EXPECT_FALSE(showsPhoto(bob));
}

}  // namespace
