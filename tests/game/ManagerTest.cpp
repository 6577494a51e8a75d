// What no button of the desktop game leads to, such as the platform's sign-in and the developer panels;
// and the message box.

#include "RoomClient/State.h"
#include "engine/Files.h"
#include "framework/shell/CrossPlatform.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/Messages.h"
#include "match/ContainerPlayerInfo.h"
#include "match/GUIDebug.h"
#include "match/GUIMessage.h"
#include "menus/GUIPortal.h"
#include "menus/ShopConfig.h"
#include "services/JNIConnection.h"
#include "tests/game/GameFixture.h"

namespace {

using Manager = GameFixture;

void storeOwn(const std::string& key, std::int64_t value) {
    // The key is the device id directly followed by the name, so the value belongs to this
    // device's player. A test that wants the game to start with the value calls this before
    // launch().
    CrossPlatform::setLongLongForKey(CrossPlatform::getDeviceId() + key, value);
}

std::shared_ptr<PlayerInfo> stored() {
    // Asks for the saved record rather than game().myInfo, so a change that was made in memory but
    // not saved fails the test.
    return game().getStoredMyInfo(CrossPlatform::getDeviceId());
}

TEST_F(Manager, TheFirstSignInMergesTheLargerAmountsAndNoLaterOneDoes) {
    storeOwn("UserMoney", 5'000);
    storeOwn("UserExp", 900);
    // Only money is stored under "cloud", so the merge has to choose for each amount separately:
    // 20,000 from the cloud, 900 experience from the device.
    CrossPlatform::setLongLongForKey("cloudUserMoney", 20'000);
    launch();

    // A failed sign-in must neither merge anything nor use up the one merge that the first
    // successful sign-in is due.
    JNIConnection::onFinishAuthenLocalPlayer(false, "Nobody", "cloud", "");
    EXPECT_EQ(stored()->money, 5'000);
    JNIConnection::onFinishAuthenLocalPlayer(true, "Mei", "cloud", "");
    EXPECT_EQ(std::pair(stored()->money, stored()->exp), std::pair(20'000L, 900L));
    EXPECT_EQ(stored()->avatar, "Mei");
    EXPECT_TRUE(shows("Mei") && shows("20.000"));

    // Spending leaves 1,000, far below the 20,000 first found under "cloud". If the second sign-in
    // merged again, the larger amount would win and the spent money would come back.
    game().changeMyMoney(-19'000);
    JNIConnection::onFinishAuthenLocalPlayer(true, "Mei", "cloud", "");
    EXPECT_EQ(stored()->money, 1'000);
}

TEST_F(Manager, TheOwnChoiceOfNameOutranksTheSocialNetworkWhichOutranksTheSignIn) {
    launch();
    // Pairs the name in memory with the saved one, since a name that changed in only one of them
    // would be different after the next start.
    const auto names = [] { return std::pair(game().myInfo->name, stored()->name); };
    // The weaker source comes second here, so the order of arrival cannot explain the result.
    // Below, the social network likewise reports again after the player's own choice.
    game().updateFacebookInfo("Social", "data:,");
    JNIConnection::onFinishAuthenLocalPlayer(true, "Platform", "cloud", "");
    EXPECT_EQ(names(), std::pair(std::string("Social"), std::string("Social")));

    game().changeNameManual("Own");
    game().updateFacebookInfo("Renamed", "data:,");
    EXPECT_EQ(names(), std::pair(std::string("Own"), std::string("Own")));
}

TEST_F(Manager, AStakeFoundInTheStoreIsTakenOnceAtTheStart) {
    storeOwn("UserMoney", 5'000);
    storeOwn("UserExp", 30);
    storeOwn("TimeEnterBackground", 1);
    // The stake is 1,000 of 5,000 coins, which leaves 4,000. Taking 100 from 30 experience would
    // give -70, so it stops at 0. If initData() took the stake again after the launch, only 3,000
    // would be left.
    storeOwn("LastBetMoney", 1'000);
    storeOwn("LastBetExp", 100);
    launch();
    game().initData();
    EXPECT_EQ(std::pair(stored()->money, stored()->exp), std::pair(4'000L, 0L));
}

// Without a room to go back to, the rejoin cannot even be asked for.
TEST_F(Manager, ARejoinThatCannotBeAskedForIsNotTakenForTheNextJoinFromTheLobby) {
    launch();
    // stateUpdate() has to drop this flag when it finds no room to rejoin. If the flag survived,
    // the failed join that follows would be reported with the rejoin message.
    game().isRejoiningRoom = true;
    game().stateUpdate(State::Connected);
    game().onJoinRoomReturn(0, {}, {}, RoomService::ErrorCode::NoSuchRoom, "");
    EXPECT_TRUE(shows("MESSAGE_ROOM_NOT_EXITS"));
    EXPECT_FALSE(shows("MESSAGE_REJOIN_FAIL"));
}

TEST_F(Manager, TheCheatPanelOpensFromTheConsoleAndItsNumbersAreClamped) {
    launch();
    // A message may arrive before the panel has been opened with showGUI(). It must do no harm,
    // and after Clear it must not turn up beside the later one.
    screens().debug->appendMessage("too early");
    screens().debug->showGUI();
    press("Clear");
    screens().debug->appendMessage("hello");
    EXPECT_TRUE(shows("hello") && !shows("too early"));

    press("Cheat");
    // The money text has more digits than a 64-bit integer can hold and must end at the upper
    // limit instead of wrapping. The negative experience ends at 0.
    for (const auto& [box, text] :
         {std::pair{"Cheat Money", "99999999999999999999999"}, {"Cheat Exp", "-4"}, {"Cheat Name", "Root"}}) {
        press(box);
        device.typeText(text);
    }
    press("LABEL_OK");
    EXPECT_EQ(std::pair(stored()->money, stored()->exp), std::pair(9'999'999'999L, 0L));
    // The typed name appears on the screen but must not reach the saved record, unlike the money
    // and the experience.
    EXPECT_TRUE(shows("Root"));
    EXPECT_NE(stored()->name, "Root");
}

TEST_F(Manager, UnlockingTheAvatarTakesItsWholePriceOrNothing) {
    storeOwn("UserMoney", 99'999);
    launch();
    const auto outcome = [] {
        return std::pair(stored()->money, CrossPlatform::getBoolForKey("IsUnlockedAvatar", false));
    };
    // With 99,999 coins the player is one short. The refusal names the price and takes nothing;
    // one more coin makes the amount exact, and exactly the price is enough.
    ContainerPlayerInfo::unlockAvatar();
    EXPECT_EQ(outcome(), std::pair(99'999L, false));
    EXPECT_TRUE(shows("100.000"));
    game().changeMyMoney(1);
    ContainerPlayerInfo::unlockAvatar();
    EXPECT_EQ(outcome(), std::pair(0L, true));
}

TEST_F(Manager, APurchaseWithNoShopFileIsReportedAsFailed) {
    const auto folders = engine::files::searchPaths();
    // The shared config has to find no file when it is read, so the search path is the empty
    // folder for that moment. The assertion stops the test if the config already holds products.
    // The old paths return before launch(), which needs the game's own files.
    engine::files::setSearchPaths({folder.path()});
    ASSERT_TRUE(ShopConfig::getInstance()->getProducts().empty());
    engine::files::setSearchPaths(folders);
    launch();
    // The purchase itself is reported as successful, but its product cannot be looked up, so there
    // is no amount to credit.
    game().onCompletedTransaction("coins_bag", true);
    EXPECT_TRUE(shows("MESSAGE_BUY_FAIL"));
    EXPECT_EQ(stored()->money, 0);
}

using MessageBox = GameFixture;

TEST_F(MessageBox, ANewMessageReplacesTheCallbacksAndACallbackMayShowTheNext) {
    launch();
    std::string ran;
    showNotice("TITLE_CONFIRM", std::string("first"), [&] { ran += "first "; });
    // The last callback opens another notice while the press on this box is still being handled.
    // If the box closed itself after running the callback, it would take the third message away
    // with it.
    showConfirm(
        "TITLE_CONFIRM", std::string("second"), [&] { ran += "ok "; }, {},
        [&] { showNotice("TITLE_CONFIRM", std::string("third"), [&] { ran += "third"; }); });
    // The portal's button lies beneath the open box. The press must not get through, or practice
    // would start and the portal would be gone.
    press("LABEL_PRACTICE");
    EXPECT_TRUE(screens().portal->isShown());
    press("LABEL_OPTION");
    EXPECT_FALSE(shows("LABEL_OPTION"));
    press("LABEL_OK");
    // Neither "first" nor "ok" may appear: the first notice's callback was replaced before it ran,
    // and the second box was left by its other button.
    EXPECT_EQ(ran, "third");
    EXPECT_FALSE(screens().message->isShown());
}

TEST_F(MessageBox, AWaitGivesUpAfterFortySecondsButNotOverTheShop) {
    launch();
    game().gotoShop();
    showWaiting("TITLE_WAITING", "MESSAGE_JOINING_ROOM");
    // The 100 seconds spent with the shop open do not count. Once the shop is hidden, 39 seconds
    // leave the wait standing and 3 more, 42 in all, take it past forty.
    device.step(100);
    screens().hideAllGUI();
    device.step(39);
    EXPECT_TRUE(shows("MESSAGE_JOINING_ROOM"));
    device.step(3);
    EXPECT_TRUE(shows("MESSAGE_DISCONNECTED"));
}

}  // namespace
