// Scratch cards, from the top-up screen to a real HTTP server and back.

#include <gmock/gmock.h>

#include "engine/runtime/ScreenReader.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "menus/GUIShop.h"
#include "menus/GUITopup.h"
#include "services/Settings.h"
#include "tests/game/GameFixture.h"
#include "tests/support/HttpServer.h"

namespace {

using testing::MatchesRegex;

// Sends both gateways to one local server, at /a and /b, so requests() records whichever was
// called. The settings are filled anew for each test, because one test empties them.
class Topup : public GameFixture {
protected:
    void SetUp() override {
        Settings::current().gatewayA = {gateway.url("/a"),
                                        {{{"king", "s0"}, {"chi nese", "s1"}, {"dark", "s2"}}}};
        Settings::current().gatewayB = {gateway.url("/b"), "12345", "shop@example.org", "p&w"};
        launch();
        screens().hideAllGUI();
        screens().topup->showGUI();
    }

    // The box is found by its placeholder, so it has to be empty when this is called. Return ends
    // the typing before the next press.
    void fill(const std::string& placeholderKey, const std::string& text) {
        press(placeholderKey);
        device.typeText(text);
        device.pressKey(engine::Key::Return);
    }

    // Waits for the notice, checks its text and closes it.
    void expectAnswer(const std::string& text) {
        // The answer comes over the network some time after the press, so the notice cannot be
        // expected at once. The assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(device.waitUntil([] { return engine::findText("OK").has_value(); }));
        EXPECT_TRUE(shows(text)) << testing::PrintToString(engine::visibleTexts());
        press("LABEL_OK");
    }

    // The serial tries to smuggle in a second pin field and the pin contains a space, so both have
    // to be encoded to arrive whole. This path bypasses the form, whose button leads to the other
    // gateway.
    static void sendToGatewayA() { GameUtility::processScratch("7&pin=0", "viettel", "1 2"); }

    // Reads the saved amount, since a credit that exists only in memory would be lost.
    static std::int64_t storedMoney() { return game().getStoredMyInfo(game().myInfo->id)->money; }

    HttpServer gateway;
};

TEST_F(Topup, TheFormGoesEncodedToTheGatewayAndAChargedCardIsCredited) {
    gateway.answer("/b", "00|a|b|c|50000|x|y|");
    press("mobifone.png");
    EXPECT_TRUE(shows("Top up with Mobifone"));
    // The code contains "&type_card=x". Sent unencoded, it would add a field of its own and
    // contradict the provider that was chosen.
    fill("LABEL_INPUT_CODE", "1&type_card=x");
    fill("LABEL_INPUT_SERIAL", "é+%9");
    press("LABEL_TOPUP");
    // The gateway reports 50,000, and a card of that size brings half as coins, without a bonus.
    expectAnswer("25.000 coins have been added");
    EXPECT_EQ(storedMoney(), 25'000);

    ASSERT_EQ(gateway.requests().size(), 1U);
    const HttpServer::Request request = gateway.requests().front();
    EXPECT_EQ(request.method, "POST");
    // The pattern has to match the whole body, so an extra or missing field fails too. Only the
    // ten digits of the reference differ from one run to the next.
    EXPECT_THAT(
        request.body,
        MatchesRegex("func=CardCharge&version=2.0&merchant_id=12345&merchant_account=shop%40example.org"
                     "&merchant_password=p%26w&pin_card=1%26type_card%3Dx&card_serial=%C3%A9%2B%259"
                     "&type_card=mobifone&ref_code='[0-9]{10}'&client_fullname=''&client_email=''"
                     "&client_mobile="));

    // This picture leads to the shop instead of choosing a card, so the form must keep Mobifone.
    // Both placeholders are visible because the charged code and serial were cleared.
    press("visa.png");
    EXPECT_TRUE(screens().shop->isShown());
    screens().hideAllGUI();
    screens().topup->showGUI();
    EXPECT_TRUE(shows("LABEL_INPUT_CODE") && shows("LABEL_INPUT_SERIAL")) << "the last card is still there";
    EXPECT_TRUE(shows("Top up with Mobifone"));
}

TEST_F(Topup, TheOtherGatewayGetsTheGameTypesKeyAndCreditsItsAmount) {
    gateway.answer("/a", R"({"status": "00", "amount": 100000})");
    // Each game type has an access key of its own. A space in it may be sent as %20 or as a plus
    // sign, and the pattern accepts either.
    for (const auto& [type, key] : {std::pair{ChessGameType::KingChess, "king"},
                                    {ChessGameType::ChineseChess, "chi(%20|\\+)nese"},
                                    {ChessGameType::DarkChess, "dark"}}) {
        game().setChessType(type);
        sendToGatewayA();
        expectAnswer("60.000 coins have been added");
        EXPECT_THAT(gateway.requests().back().body,
                    MatchesRegex(std::string("access_key=") + key +
                                 "&pin=1(%20|\\+)2&serial=7%26pin%3D0&transRef=" + game().myInfo->id +
                                 "_[0-9]{10}&type=viettel&signature="));
    }
    // Each of the three cards of 100,000 brings 60,000 coins.
    EXPECT_EQ(storedMoney(), 180'000);
}

TEST_F(Topup, NoFailureMovesACoin) {
    const std::string chargedA = R"({"status": "00", "amount": 50000})";
    const std::string chargedB = "00|a|50000|x|y";
    // Sends one card through each gateway and expects the general failure message and an untouched
    // balance. The trace is cut to 80 characters because one of the answers has 200,000.
    const auto expectBothToFail = [&](const std::string& trouble) {
        SCOPED_TRACE(trouble.substr(0, 80));
        sendToGatewayA();
        expectAnswer("MESSAGE_BUY_FAIL");
        press("LABEL_TOPUP");
        expectAnswer("MESSAGE_BUY_FAIL");
        EXPECT_EQ(game().myInfo->money, 0);
    };

    // The first of each pair goes to the JSON gateway, the second to the one that separates fields
    // with bars. Status 0 is not the text "00", and a description that is no text falls back to
    // the general message. An amount must be a positive number within range. The 200,000 open
    // brackets would exhaust the stack of a parser that recurses without a limit.
    const std::vector<std::pair<std::string, std::string>> answers{
        {"", ""},
        {"<html>Please sign in</html>", "<html>Please sign in</html>"},
        {R"({"status": "05", "amount": 50000, "description": 5})", "01|a|50000|x|y"},
        {R"({"status": 0, "amount": 50000})", "0|a|50000|x|y"},
        {R"(["00", 50000])", "00|50000|x|y|"},
        {R"({"status": "00", "amount": "50000"})", "00|a|many|x|y"},
        {R"({"status": "00", "amount": -50000})", "00|a|-50000|x|y"},
        {R"({"status": "00", "amount": 99999999999})", "00|a|99999999999|x|y"},
        {std::string(200'000, '['), std::string(200'000, '|')},
    };
    for (const auto& [fromA, fromB] : answers) {
        gateway.answer("/a", fromA);
        gateway.answer("/b", fromB);
        expectBothToFail(fromB);
    }

    // The JSON body on its own would be credited, so here the server's error status has to outrank
    // it.
    gateway.answer("/a", chargedA, 500);
    gateway.answer("/b", chargedB, 500);
    expectBothToFail("a server error");

    // The header promises 999 bytes and far fewer follow. What did arrive reads like a complete
    // answer, so the broken transfer itself must count as a failure.
    const std::string promisesMore = "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n";
    gateway.answerRaw("/a", promisesMore + chargedA);
    gateway.answerRaw("/b", promisesMore + chargedB);
    expectBothToFail("an answer cut short");

    // A description that is a text is shown to the player in place of the general message.
    gateway.answer("/a", R"({"status": "05", "description": "Used already"})");
    sendToGatewayA();
    expectAnswer("Used already");

    const std::size_t asked = gateway.requests().size();
    // With empty settings the failure has to come before anything is sent, which the unchanged
    // number of requests shows.
    Settings::current() = {};
    expectBothToFail("not configured");
    EXPECT_EQ(gateway.requests().size(), asked);
    EXPECT_EQ(storedMoney(), 0);
}

TEST_F(Topup, TheTableFollowsTheShapeOfTheScreen) {
    // Takes the box around the text and converts its right edge to scene coordinates, so the
    // result can be compared with the window's width.
    const auto rightEdgeOf = [](const std::string& text) {
        const engine::Node* box = engine::findText(text).value().node->getParent();
        return box->toScene({box->getContentSize().width, 0}).x;
    };
    EXPECT_TRUE(shows("60.000 (Bonus 20%)"));
    device.resize({1136, 640});
    EXPECT_NEAR(rightEdgeOf("5.000"), 1136, 1);
    // The table reaches the right edge in the wide window and in the tall one. In the square one
    // it is hidden, and it has to come back afterwards.
    device.resize({900, 900});
    EXPECT_FALSE(shows("5.000") || shows("LABEL_TOPUP_PRICE"));
    device.resize({640, 1136});
    EXPECT_NEAR(rightEdgeOf("5.000"), 640, 1);
}

}  // namespace
