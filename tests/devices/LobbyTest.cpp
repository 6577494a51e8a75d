// The ways into a room: matching, the lobby's list, its search and the dialog for a new room.

#include <algorithm>

#include <gmock/gmock.h>

#include "tests/devices/Club.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Shared by three players of one test, so that their money and the screen they match from are all
// that sets them apart.
constexpr std::int64_t kMasterExp = 12'000;

// The numbers of the listed rooms, from the top. Nothing else on the screen has four digits in a row.
std::vector<std::string> listed(Device& device) {
    std::vector<std::string> rooms = device.state().texts;
    // Keeps "4821", but drops "$7.000" and "90 s" for their other characters, and "300" for its
    // length.
    std::erase_if(rooms, [](const std::string& text) {
        return text.size() < 4 || text.find_first_not_of("0123456789") != std::string::npos;
    });
    return rooms;
}

// Sends the number with the return key and does not wait. What follows, a room or a message, is
// for the caller to await.
void search(Device& device, const std::string& room) {
    device.press("Refresh.png");
    device.press("LABEL_SEARCH_ROOM");
    device.type(room);
    device.pressReturn();
}

class Lobby : public Club {
protected:
    Device& arriveInLobby(const Member& member) {
        Device& device = arrive(member);
        device.press("LABEL_LOBBY");
        return device;
    }

    // Compares the whole list with its order, so a room too many keeps it waiting just as a
    // missing one does.
    void awaitList(Device& device, const std::vector<std::string>& rooms) {
        await([&] { return listed(device) == rooms; });
    }
};

TEST_F(Lobby, MatchingMakesARoomWhenNoneWaitsAndTheNextPlayerFindsIt) {
    // 8,000 coins cover a bet of 7,000 but not the next one, 9,000.
    Device& ann = arrive({.name = "Ann", .money = 8'000});
    ann.press("LABEL_MATCHING");
    const std::string room = awaitRoom(ann);
    EXPECT_TRUE(ann.state().showsText("$7.000"));

    // Cannot pay for Ann's room and so gets a new one. Leaving it again keeps it from competing
    // for Bob.
    Device& poor = arrive({.name = "Poor", .money = 1'000});
    poor.press("LABEL_MATCHING");
    const std::string cheapRoom = awaitRoom(poor);
    EXPECT_NE(cheapRoom, room);
    EXPECT_TRUE(poor.state().showsText("$1.000"));
    poor.press("LABEL_EXIT");
    await([&] { return poor.state().shows("lobby"); });

    // Has exactly the bet of Ann's room, which must be enough.
    Device& bob = arriveInLobby({.name = "Bob", .money = 7'000});
    bob.press("LABEL_MATCHING");
    EXPECT_EQ(awaitRoom(bob), room);
    awaitText(ann, "Bob");

    // Bob has taken the free seat, so the same search must now lead elsewhere.
    Device& third = arrive({.name = "Third"});
    third.press("LABEL_MATCHING");
    EXPECT_NE(awaitRoom(third), room);
}

TEST_F(Lobby, TheMenuMatchesAtTheHighestLevelThatThePlayerCanPayFor) {
    Device& master = arrive({.name = "Master", .money = 50'000, .exp = kMasterExp});
    master.press("LABEL_MATCHING");
    const std::string room = awaitRoom(master);
    EXPECT_TRUE(master.state().showsText("$50.000"));

    // The menu's search takes lower levels too, and the lobby's only that of its tab.
    Device& picky = arriveInLobby({.name = "Picky", .money = 100'000, .exp = kMasterExp});
    picky.press("LABEL_MATCHING");
    EXPECT_NE(awaitRoom(picky), room);
    // Has the same money and experience as Picky. Only the search from the menu instead of the
    // lobby lets this player into Master's room.
    Device& easy = arrive({.name = "Easy", .money = 100'000, .exp = kMasterExp});
    easy.press("LABEL_MATCHING");
    EXPECT_EQ(awaitRoom(easy), room);
}

TEST_F(Lobby, APlayerShortOfCoinsIsToldHowManyAndLedToTheShop) {
    const std::string room = createRoom(arrive({.name = "Host"}), {"$3.000"});
    // One coin short of the lowest bet. The daily bonus is declined, since 999 and 1,000 would
    // make 1,999 and pay for it.
    Device& poor = arrive({.name = "Poor", .money = 999});
    expectMessage(poor, "MESSAGE_DAILY_BONUS", "1.000", "LABEL_CANCEL");

    poor.press("LABEL_MATCHING");
    expectMessage(poor, "MESSAGE_NOT_ENOUGH_MONEY", "1.000", "LABEL_CANCEL");
    poor.press("LABEL_LOBBY");
    poor.press("LABEL_MATCHING");
    expectMessage(poor, "MESSAGE_NOT_ENOUGH_MONEY", "1.000", "LABEL_CANCEL");
    awaitList(poor, {room});
    // A chosen room names its own bet of 3,000, where matching names the lowest, 1,000.
    poor.press(room);
    expectMessage(poor, "MESSAGE_NOT_ENOUGH_MONEY", "3.000", "LABEL_CANCEL");

    // The first press opens the dialog and the second asks for the room. This last message is not
    // cancelled as the others were, and so it leads to the shop.
    poor.press("LABEL_CREATE_ROOM");
    poor.press("LABEL_CREATE_ROOM");
    expectMessage(poor, "MESSAGE_NOT_ENOUGH_MONEY", "1.000");
    EXPECT_THAT(poor.state().screens, ElementsAre("shop"));
}

TEST_F(Lobby, ABeginnerSeesTheExpertRoomsButIsKeptOutOfThem) {
    Device& expert = arriveInLobby({.name = "Expert", .money = 30'000, .exp = 2'000});
    // The dialog is opened once among the beginners and cancelled, so it must have changed its
    // bets by the time $10.000 is chosen among the experts.
    expert.press("LABEL_BEGINNER");
    expert.press("LABEL_CREATE_ROOM");
    expert.press("LABEL_CANCEL_NORMAL");
    expert.press("LABEL_EXPERT");
    const std::string room = createRoom(expert, {"$10.000"});

    Device& beginner = arriveInLobby({.name = "Beginner"});
    beginner.press("LABEL_EXPERT");
    awaitList(beginner, {room});
    // The row, the matching and the new room are each refused. For the new room one press is
    // enough, so the refusal comes before the dialog.
    for (const std::string& what : {room, std::string("LABEL_MATCHING"), std::string("LABEL_CREATE_ROOM")}) {
        beginner.press(what);
        expectMessage(beginner, "MESSAGE_NOT_ENOUGH_EXP", "2.000");
    }

    // The lobby opens at a level that the player may play at.
    beginner.press("Back.png");
    beginner.press("LABEL_LOBBY");
    EXPECT_THAT(listed(beginner), IsEmpty());
    // The room is not in the list at this level, yet finding it by number does not get round the
    // limit either.
    search(beginner, room);
    expectMessage(beginner, "MESSAGE_NOT_ENOUGH_EXP", "2.000");
}

TEST_F(Lobby, ANewRoomHasTheChoicesOfTheDialogWhichOutlastACancel) {
    Device& host = arriveInLobby({.name = "Host", .money = 6'000});
    // In a square window the dialog has the least room.
    host.resize(900, 900);
    host.press("LABEL_CREATE_ROOM");
    // Chosen and then cancelled. The 90 seconds and the three seats must still be set when the
    // dialog opens again.
    for (const char* choice : {"90 s", "3", "$1.000", "LABEL_CANCEL_NORMAL"}) host.press(choice);
    host.press("LABEL_CREATE_ROOM");
    // Refused at the choice itself, before any room is asked for. The room then gets $5.000, which
    // 6,000 coins can pay.
    host.press("$7.000");
    expectMessage(host, "MESSAGE_NOT_ENOUGH_MONEY", "7.000", "LABEL_CANCEL");
    host.press("LABEL_CREATE_ROOM");
    const std::string room = awaitRoom(host);

    Device& guest = arriveInLobby({.name = "Guest"});
    awaitList(guest, {room});
    EXPECT_THAT(guest.state().texts, IsSupersetOf({"90 s", "$5.000", "1/3"}));

    // A row that was made for a narrow window reaches across the wide one.
    guest.resize(1136, 640);
    // Only 36 from the right edge, where a row that had kept a narrower width would not be hit.
    guest.tap(1100, 460);
    EXPECT_EQ(awaitRoom(guest), room);
    EXPECT_THAT(guest.state().missing, IsEmpty());
}

TEST_F(Lobby, EachColumnSortsUpThenDownUntilTheListIsFilteredAgain) {
    // The values give each column an order of its own. Times must compare as numbers: 10, 60, 180,
    // where as text "180 s" would come before "60 s". Each room has one player, so LABEL_PLAYER
    // goes by the seats: 2, 3, 5.
    const std::string a = createRoom(arrive({.name = "A"}), {"$5.000", "10 s", "5"});
    const std::string b = createRoom(arrive({.name = "B"}), {"$9.000", "180 s", "3"});
    const std::string c = createRoom(arrive({.name = "C"}), {"$1.000", "60 s", "2"});
    Device& viewer = arriveInLobby({.name = "Viewer"});
    await([&] { return listed(viewer).size() == 3; });
    const std::vector<std::string> serviceOrder = listed(viewer);

    std::vector byNumber{a, b, c};
    // Room numbers are not known beforehand, so this order is worked out here.
    std::ranges::sort(byNumber, {}, [](const std::string& room) { return std::stoll(room); });
    const std::pair<const char*, std::vector<std::string>> columns[] = {{"LABEL_ID", byNumber},
                                                                        {"LABEL_TIME", {a, c, b}},
                                                                        {"LABEL_BET", {c, a, b}},
                                                                        {"LABEL_PLAYER", {c, b, a}}};
    for (const auto& [header, ascending] : columns) {
        viewer.press(header);
        EXPECT_EQ(listed(viewer), ascending) << header;
    }
    // Filtering again brings back the order in which the rooms stood before any sorting.
    viewer.press("LABEL_BEGINNER");
    EXPECT_EQ(listed(viewer), serviceOrder);
    // Each header is pressed for the second time, with the other three and the filter in between,
    // and sorts downwards. The direction therefore belongs to the column and outlasts the filter.
    for (const auto& [header, ascending] : columns) {
        viewer.press(header);
        EXPECT_THAT(listed(viewer), ElementsAreArray(ascending.rbegin(), ascending.rend())) << header;
    }
}

TEST_F(Lobby, ARoomThatOpensDuringTheHoldIsListedWhenTheHoldEnds) {
    Device& patient = arriveInLobby({.name = "Patient"});
    Device& hasty = arriveInLobby({.name = "Hasty"});
    Device& witness = arriveInLobby({.name = "Witness"});
    Device& host = arriveInLobby({.name = "Host"});

    // The time of these two stands still until the witness has heard of the room.
    patient.press("LABEL_BET");
    hasty.press("LABEL_BET");
    host.press("LABEL_MATCHING");
    // Only these two devices are run, and the witness proves that the room has been announced.
    waitUntil({&host, &witness}, [&] { return !listed(witness).empty(); });

    for (Device* device : {&patient, &hasty}) {
        // Four seconds are still within the hold, so the room must not appear yet.
        device->step(4);
        EXPECT_THAT(listed(*device), IsEmpty());
    }
    // Refreshing ends the hold at once, which is why the list is compared without waiting. Patient
    // gets the room when the hold runs out by itself.
    hasty.press("Refresh.png");
    EXPECT_EQ(listed(hasty), listed(witness));
    awaitList(patient, listed(witness));
}

TEST_F(Lobby, APrivateRoomIsFoundByItsNumberAloneAndAFullOneTurnsAPlayerAway) {
    const std::string room = createRoom(arrive({.name = "Host"}), {"LABEL_PRIVATE", "2"});
    Device& stranger = arrive({.name = "Stranger"});
    stranger.press("LABEL_MATCHING");
    const std::string publicRoom = awaitRoom(stranger);
    EXPECT_NE(publicRoom, room);

    Device& guest = arriveInLobby({.name = "Guest"});
    awaitList(guest, {publicRoom});
    // A leading zero makes it another number, although both have the same value.
    search(guest, "0" + room);
    expectMessage(guest, "MESSAGE_ROOM_NOT_EXITS");
    search(guest, room);
    // Host and guest now fill the two seats, which is what turns Late away below.
    EXPECT_EQ(awaitRoom(guest), room);

    Device& late = arriveInLobby({.name = "Late"});
    awaitList(late, {publicRoom});
    search(late, room);
    awaitText(late, late.text("MESSAGE_GAME_FULL"));
    late.press("LABEL_OK");
    // An empty answer means that the press worked. It is tried again until the row can be pressed.
    await([&] { return late.attempt("press " + publicRoom).empty(); });
    EXPECT_EQ(awaitRoom(late), publicRoom);
}

TEST_F(Lobby, SwitchingTheGameTypeChangesTheRoomsAndLastsOverARestart) {
    // The icon is that of the game being left, and the question has to name the other one.
    const auto switchGame = [this](Device& device, const char* icon, const char* otherGame) {
        device.press(icon);
        expectMessage(device, "MESSAGE_CONFIRM_SWITH_GAME", device.text(otherGame));
        awaitText(device, device.text("MESSAGE_SWITH_GAME_SUCCESSFULLY"));
        device.press("LABEL_OK");
    };
    const std::string chineseRoom = createRoom(arrive({.name = "Chinese"}));
    Device& dark = arrive({.name = "Dark"});
    switchGame(dark, "BtnRedevezOzuvi.png", "GAME_NAME_DARK_CHESS");
    dark.press("LABEL_MATCHING");
    const std::string darkRoom = awaitRoom(dark);
    EXPECT_NE(darkRoom, chineseRoom);

    Device& ann = arrive({.name = "Ann"});
    switchGame(ann, "BtnRedevezOzuvi.png", "GAME_NAME_DARK_CHESS");
    // The list after the restart must hold the dark room alone, so the chosen game has been
    // stored.
    restart(ann);
    ann.press("LABEL_LOBBY");
    awaitList(ann, {darkRoom});

    ann.press("Back.png");
    switchGame(ann, "BtnDarkChess.png", "GAME_NAME_CHINESE_CHESS");
    ann.press("LABEL_LOBBY");
    // Checked without waiting: the rooms of the game just left must be gone before those of the
    // other one arrive.
    EXPECT_THAT(listed(ann), testing::Not(Contains(darkRoom)));
    awaitList(ann, {chineseRoom});
}

TEST_F(Lobby, ADisconnectEndsASwitchOfTheGameType) {
    Device& ann = arrive({.name = "Ann"});
    ann.press("BtnRedevezOzuvi.png");
    ann.press("LABEL_OK");
    // Cut after the switch was confirmed and before its success was told. Afterwards no message
    // may be left over, and the icon must take a press again.
    ann.cut();
    awaitText(ann, ann.text("MESSAGE_DISCONNECTED"));
    ann.press("LABEL_OK");
    awaitLobby(ann);
    EXPECT_FALSE(ann.state().shows("message"));
    ann.press("Back.png");
    EXPECT_EQ(ann.attempt("press BtnRedevezOzuvi.png"), "");
}

TEST_F(Lobby, IsBuiltAnewInAnotherLanguageAndStillFollowsTheRooms) {
    const std::string first = createRoom(arrive({.name = "First"}));
    Device& ann = arriveInLobby({.name = "Ann"});
    awaitList(ann, {first});
    // Goes out to the settings, through two languages and back into the lobby.
    for (const char* what : {"Back.png", "BtnSetting.png", "Flag_en.png", "Flag_ru.png", "Back.png",
                             "Back.png", "LABEL_LOBBY"}) {
        ann.press(what);
    }
    // Opened only after the change of language, so the lobby that was built anew must hear of it
    // by itself.
    const std::string second = createRoom(arrive({.name = "Second"}));
    ann.step(6);
    await([&] { return listed(ann).size() == 2; });
    search(ann, second);
    EXPECT_EQ(awaitRoom(ann), second);
}

}  // namespace
