// Buying coins and watching adverts, through the desktop's sandbox store.

#include <gtest/gtest.h>

#include "tests/support/Device.h"
#include "tests/support/ServerProcess.h"

namespace {

// Each expected balance is this plus what was earned: 26,000 and a purchase of 66,000 make 92,000,
// which the shop then shows as "92.000".
constexpr int kWelcomeGift = 26'000;

// The constructor takes a fresh player past the login bonus and into the shop, so each test starts
// there.
class Shop : public testing::Test {
protected:
    Shop() {
        device.waitForText("MESSAGE_LOGIN_BONUS");
        device.press("LABEL_OK");
        device.press("LABEL_SHOP");
    }

    // Stops with the sandbox's own box open, one confirmation after the game's. The caller's next
    // LABEL_OK or LABEL_CANCEL decides the purchase.
    void orderThirdRow() {
        device.press("66.000");
        device.press("LABEL_OK");
        device.waitForText("SANDBOX_PURCHASE_TITLE");
    }

    // Must stand before `device`, whose initializer reads the address. Members are destroyed in
    // reverse order, so the device goes before its server.
    ServerProcess server;
    Device device{{.server = server.address()}};
};

TEST_F(Shop, OnlyAPurchaseConfirmedTwiceGivesCoinsAndTheyOutliveACrash) {
    device.press("66.000");
    EXPECT_TRUE(device.state().showsText("Buy 66.000 coins for $1.99?"));
    device.press("LABEL_CANCEL");
    EXPECT_FALSE(device.state().shows("message"));

    orderThirdRow();
    device.press("LABEL_CANCEL");
    EXPECT_EQ(device.waitForText("MESSAGE_BUY_FAIL").money, kWelcomeGift);
    device.press("LABEL_OK");

    orderThirdRow();
    device.step(60);  // Other waiting boxes give up sooner than this.
    device.press("LABEL_OK");
    const DeviceState bought = device.waitForText("MESSAGE_BUY_SUCCESS");
    EXPECT_EQ(bought.money, kWelcomeGift + 66'000);
    EXPECT_TRUE(bought.showsText("92.000")) << "the player's card is out of date\n" << bought;

    device.restart();
    EXPECT_EQ(device.state().money, kWelcomeGift + 66'000);
}

TEST_F(Shop, AnAdvertPaysOnceWhenItClosesAndOneFromElsewherePaysNothing) {
    const auto advertIsGone = [](const DeviceState& now) { return !now.showsText("A phone would show"); };

    device.press("LABEL_WATCH_ADS");
    // The balance is unchanged while the advert is still showing; the 1,000 coins are expected
    // only once it has gone.
    EXPECT_EQ(device.waitForText("SANDBOX_ADVERT_TEXT").money, kWelcomeGift);
    device.press("SANDBOX_ADVERT_TEXT");
    device.step(3);  // Past the time at which it would have closed by itself.
    EXPECT_EQ(device.waitUntil(advertIsGone).money, kWelcomeGift + 1'000);

    device.press("Back.png");
    device.press("BtnSetting.png");
    device.press("Board0.jpg");
    device.press("Back.png");
    // This advert was not asked for with LABEL_WATCH_ADS, so the balance must stay at the 27,000
    // left by the first.
    device.waitForText("SANDBOX_ADVERT_TEXT");
    device.step(3);
    EXPECT_EQ(device.waitUntil(advertIsGone).money, kWelcomeGift + 1'000);
}

TEST_F(Shop, AConnectionLostInsideIsMadeAgainOnTheWayOut) {
    // Read before the cut, so that the last wait compares with the state this device really had,
    // not with a second fixed number.
    const int connected = device.state().connection;
    constexpr int kDisconnected = 8;
    device.cut();
    const DeviceState offline =
        device.waitUntil([](const DeviceState& now) { return now.connection == kDisconnected; });
    EXPECT_EQ(offline.screens, std::vector<std::string>{"shop"});

    device.press("Back.png");
    device.waitUntil(
        [&](const DeviceState& now) { return now.shows("portal") && now.connection == connected; });
}

}  // namespace
