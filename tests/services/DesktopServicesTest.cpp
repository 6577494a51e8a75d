/*
 * Drives the desktop services through a real engine device: a test makes CrossPlatform calls,
 * answers the sheets they open by taps, keys or button labels, and compares the record in `game`.
 * start() ties the services to a profile folder below the fixture's temporary one, so starting the
 * same name again shows what was kept on disk. Reading game.news() empties it, so an expectation
 * on it covers just what came since the reading before, and the order of the checks matters.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/Missing.h"
#include "engine/io/DataUrl.h"
#include "engine/runtime/ScreenReader.h"
#include "framework/text/ZLanguageMgr.h"
#include "framework/text/ZLocalizedString.h"
#include "services/desktop/DesktopServices.h"
#include "tests/services/HeardByGame.h"
#include "tests/support/EngineFixture.h"

namespace desktop {
namespace {

using namespace testing;
using engine::visibleTexts;

// Counts the input that gets past the sheets.
struct GameBeneath : engine::Node {
    GameBeneath() {
        setTouchEnabled(true);
        setKeyEnabled(true);
    }
    // The count goes up before it is compared, so the answer is true and the input is claimed
    // here.
    bool onTouchBegan(const engine::Touch&) override { return ++inputs > 0; }
    bool onKeyPressed(engine::Key) override { return ++inputs > 0; }

    int inputs = 0;
};

struct DesktopServicesTest : EngineFixture {
    DesktopServicesTest() { start("ann"); }

    // Ends the running profile and starts that one, whose player is called NAME-in-game.
    void start(const std::string& profile) {
        // The running services end before anything of the next profile is set up. On the first
        // call, from the constructor, there are none yet.
        services.reset();
        std::filesystem::create_directories(folder / profile);
        const GameFacts facts{
            .text = [](const std::string& key) { return ZLocalizedString(key); },
            .number = [](std::int64_t number) { return std::to_string(number); },
            .fontFile = [] { return ZLanguageMgr::FONT_60; },
            .player =
                [profile] {
                    // The name is captured by value, because the argument of start() may be a
                    // temporary that is gone when the player is asked for.
                    return GameFacts::Player{profile + "-in-game", "http://picture/" + profile};
                },
            .offers =
                [] {
                    return std::vector<GameFacts::Offer>{{"purse", 1.99F, 66000}};
                }};
        // `hasBrowser` is read at each launch, so a test can change it after start(). The address
        // is noted even when the launch then fails.
        services.emplace(folder / profile, facts, [this](const std::string& address, const auto& onFailure) {
            launched.push_back(address);
            if (!hasBrowser) onFailure();
        });
        device.stepFrame();
    }

    // A failed ASSERT ends just this helper. The test that called it goes on, with the failure
    // recorded.
    void confirm() { ASSERT_TRUE(press(ZLocalizedString("LABEL_OK"))); }
    void cancel() { ASSERT_TRUE(press(ZLocalizedString("LABEL_CANCEL"))); }

    void logIn() {
        CrossPlatform::loginFacebook();
        confirm();
    }

    // Reading the file takes a while, so this waits for the sheet's texts to go before it collects
    // the news. No other text may be on the screen, or the wait would not end well.
    std::string dropAsPhoto(const std::filesystem::path& file) {
        CrossPlatform::pickPhoto();
        device.dropFile(file);
        EXPECT_TRUE(device.waitUntil([] { return visibleTexts().empty(); }));
        return game.news();
    }

    HeardByGame game;
    std::vector<std::string> launched;
    bool hasBrowser = true;
    // Declared last and so destroyed first, while `game`, `launched` and `hasBrowser`, which the
    // services may still use, exist.
    std::optional<DesktopServices> services;
};

TEST_F(DesktopServicesTest, EachProfileKeepsItsOwnIdAndValues) {
    const std::string id = CrossPlatform::getDeviceId();
    {
        const CrossPlatform::Batch batch;
        // This number does not fit in 32 bits, so a value narrowed on its way to the disk or back
        // would show. The batch ends with the block, before the profile changes.
        CrossPlatform::setLongLongForKey("money", 9'999'999'999);
        CrossPlatform::setIntForKey("debt", -5);
    }
    CrossPlatform::setFloatForKey("float", 1e6F);
    // Stored as text and read back below as a number and as a flag: the leading space and the
    // letters after the digits are passed over, which leaves 12, and that counts as true.
    CrossPlatform::setKeychainData("mixed", " 12abc");

    start("bo");
    EXPECT_NE(CrossPlatform::getDeviceId(), id);
    // The new profile has no such key, so the default comes back rather than ann's money.
    EXPECT_EQ(CrossPlatform::getLongLongForKey("money", -3), -3);

    start("ann");
    EXPECT_EQ(CrossPlatform::getDeviceId(), id);
    EXPECT_EQ(CrossPlatform::getLongLongForKey("money", 0), 9'999'999'999);
    EXPECT_EQ(CrossPlatform::getIntForKey("debt", 0), -5);
    EXPECT_EQ(CrossPlatform::getFloatForKey("float", 0), 1e6F);
    EXPECT_EQ(CrossPlatform::getIntForKey("mixed", 0), 12);
    EXPECT_TRUE(CrossPlatform::getBoolForKey("mixed", false));
}

TEST_F(DesktopServicesTest, APurchaseEndsOnceAndAsThePlayerChooses) {
    const GameBeneath* beneath = show<GameBeneath>();
    CrossPlatform::requestProducts();
    EXPECT_FALSE(CrossPlatform::isProductsLoaded);
    CrossPlatform::buyProduct("purse");
    // Neither a tap beside the card nor the Return key answers the sheet, so the purchase is still
    // open after both.
    device.tap({5, 5});
    device.pressKey(engine::Key::Return);
    EXPECT_TRUE(CrossPlatform::isProductsLoaded && CrossPlatform::isBuying);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Sandbox", "66000", "$1.99"}));

    // The point is kept, so that the last taps of the test can hit the same place when no sheet is
    // there.
    const engine::Vec2 ok = engine::findText("OK").value().box.center();
    // A press that starts on the button and ends elsewhere is no answer.
    device.drag(ok, {5, 5});
    EXPECT_EQ(game.news(), "");
    confirm();
    EXPECT_EQ(game.news(), "purchase of purse succeeded");

    // The unknown product fails before either sheet is answered and so comes first in the news.
    // The two purchases of the purse wait, and each takes an answer of its own: one the cancel
    // button, one the Back key.
    for (const char* product : {"purse", "purse", "unknown"}) CrossPlatform::buyProduct(product);
    cancel();
    device.pressKey(engine::Key::Back);
    EXPECT_EQ(game.news(), "purchase of unknown failed; purchase of purse failed; purchase of purse failed");
    EXPECT_FALSE(CrossPlatform::isBuying);
    EXPECT_EQ(beneath->inputs, 0);

    // With the last sheet gone, a tap on the spot where its button was reaches the game again.
    device.tap(ok);
    EXPECT_EQ(beneath->inputs, 1);
    EXPECT_EQ(game.news(), "");
}

TEST_F(DesktopServicesTest, AnAdvertClosesOnceOnATapOrAfterTwoSeconds) {
    EXPECT_TRUE(CrossPlatform::showVideoAd());
    device.step(1.9);
    EXPECT_EQ(game.news(), "reward lapses");
    // The finger goes down at 1.9 s and up at 2.1 s, so the time runs out in between. Both the
    // time and the tap could close the advert, yet the game may hear of it once.
    device.touchDown({5, 5});
    device.step(0.2);
    device.touchUp({5, 5});
    EXPECT_EQ(game.news(), "advert closed");

    EXPECT_TRUE(CrossPlatform::showInterstitial());
    device.tap({5, 5});
    EXPECT_EQ(game.news(), "reward lapses; advert closed");
    // Well past the two seconds, an advert closed by a tap must not be reported again by its
    // timer.
    device.step(3);
    EXPECT_EQ(game.news(), "");
}

TEST_F(DesktopServicesTest, InputMeantForAnAdvertThatClosedByItselfNeverReachesTheGame) {
    const GameBeneath* beneath = show<GameBeneath>();
    EXPECT_TRUE(CrossPlatform::showInterstitial());
    device.step(2.02);
    EXPECT_EQ(game.news(), "reward lapses; advert closed");
    EXPECT_THAT(visibleTexts(), IsEmpty());
    // The advert has just gone at 2.02 s, but a player may still be aiming at it. Input at 2.02 s
    // and at 2.19 s is swallowed, and the tap at 2.69 s gets through.
    device.tap({5, 5});
    device.step(0.17);
    device.tap({300, 300});
    device.pressKey(engine::Key::Back);
    EXPECT_EQ(beneath->inputs, 0);

    device.step(0.5);
    device.tap({5, 5});
    EXPECT_EQ(beneath->inputs, 1);
    EXPECT_EQ(game.news(), "");
}

TEST_F(DesktopServicesTest, SharingAndLoggingInCanBeCancelledAndALoginLasts) {
    CrossPlatform::shareScore("I won", "link", "");
    EXPECT_THAT(visibleTexts(), Contains("I won"));
    cancel();
    CrossPlatform::loginFacebook();
    cancel();
    // A cancelled share is reported, while a cancelled login leaves no news at all.
    EXPECT_EQ(game.news(), "share failed");
    EXPECT_FALSE(CrossPlatform::isLoggedInFacebook());

    CrossPlatform::shareScore("I won", "link", "");
    confirm();
    logIn();
    EXPECT_EQ(game.news(), "share succeeded; logged in; named ann");
    EXPECT_TRUE(engine::decodeBitmap(engine::decodeDataUrl(game.picture).value_or("")));

    start("ann");
    EXPECT_TRUE(CrossPlatform::isLoggedInFacebook());
    CrossPlatform::logoutFacebook();
    EXPECT_FALSE(CrossPlatform::isLoggedInFacebook());
}

TEST_F(DesktopServicesTest, FriendsAndTheLeaderboardAreTheProfilesOfThisMachine) {
    const std::string annId = CrossPlatform::getDeviceId();
    logIn();
    CrossPlatform::requestFacebookPublishPermission();
    confirm();
    CrossPlatform::postFacebookScore(700);
    CrossPlatform::reportScore(900, "");

    start("deleted");
    start("bo");
    // This profile has been started and so has left traces, but its folder is gone. It must appear
    // neither among the friends nor cause a failure.
    std::filesystem::remove_all(folder / "deleted");
    const std::string boId = CrossPlatform::getDeviceId();
    logIn();
    CrossPlatform::postFacebookScore(5);  // Without the permission.
    CrossPlatform::reportScore(1000, "");
    CrossPlatform::requestFriendsFacebook();
    device.stepFrame();
    // The list leaves out bo, who asks, and gives the 700 posted as a score, not the 900 reported
    // to the leaderboard.
    EXPECT_THAT(game.friends, ElementsAre(SocialFriend{annId, "ann-in-game", "http://picture/ann", 700}));

    start("ann");
    CrossPlatform::requestFriendsFacebook();
    EXPECT_TRUE(CrossPlatform::showLeaderboard());
    device.stepFrame();
    // The 5 that bo posted without permission was dropped, so the score is 0.
    EXPECT_THAT(game.friends, ElementsAre(SocialFriend{boId, "bo-in-game", "http://picture/bo", 0}));
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"1. bo-in-game", "1000", "2. ann-in-game", "900"}));
}

TEST_F(DesktopServicesTest, ADroppedPictureBecomesASmallSquareAndAnythingElseAFailure) {
    // A text under a picture's name, a path with nothing there and a folder: neither the name nor
    // the existence of a file is enough.
    for (const auto& file : {folder.write("text.png", "no picture"), folder / "absent", folder.path()}) {
        EXPECT_EQ(dropAsPhoto(file), "waiting for photo; photo failed");
    }
    EXPECT_EQ(game.picture, "");

    engine::Bitmap wide(900, 300);  // Only its middle third is red.
    // Columns 300 to 599 are painted in all 300 rows, which is exactly the square that a crop
    // about the middle keeps.
    for (int y = 0; y < wide.height; ++y) std::fill_n(&wide.at(300, y), 300, 0xFFFF0000);
    const auto photo = folder.write("wide.png", engine::encodePng(wide));
    EXPECT_EQ(dropAsPhoto(photo), "waiting for photo; photo succeeded");
    const engine::Bitmap portrait = engine::decodeBitmap(engine::decodeDataUrl(game.picture).value()).value();
    EXPECT_EQ(portrait.width, portrait.height);
    // The crop alone would be 300 wide, so a smaller side shows that the picture was scaled down
    // too.
    EXPECT_LT(portrait.width, wide.height);
    EXPECT_LT(portrait.colorAt(3, 3).g, 30);

    // Cancelled while the photo is being read.
    CrossPlatform::pickPhoto();
    device.handle(engine::event::FileDrop{photo});
    // The cancellation is the one answer the game gets, even though the picture itself is good and
    // its reading may still end well.
    device.pressKey(engine::Key::Back);
    services.reset();  // Waits for the reading.
    EXPECT_EQ(game.news(), "waiting for photo; photo failed");
}

TEST_F(DesktopServicesTest, OnlyWebAndMailAddressesAreLaunchedAndAFailureIsShown) {
    // Each of these must leave `launched` untouched. The ElementsAre below lists the exact
    // content, so one that slipped through would show there.
    for (const char* refused : {"file:///etc/passwd", "--help", "javascript:1", "https://a.test/ b", ""}) {
        CrossPlatform::openLink(refused);
    }
    // The subject is percent-encoded, so its & and = stay part of the text and cannot start a
    // further field of the address.
    CrossPlatform::sendMail("help@a.test", "Hi&bcc=x y", "");
    hasBrowser = false;
    CrossPlatform::openLink("https://a.test/");
    EXPECT_THAT(launched,
                ElementsAre("mailto:help@a.test?subject=Hi%26bcc%3Dx%20y&body=", "https://a.test/"));
    EXPECT_THAT(visibleTexts(), Contains("https://a.test/"));
}

TEST_F(DesktopServicesTest, EverySheetFitsTheScreenInEveryLanguageAndShape) {
    // With ann from the constructor this makes ten profiles. The last one, profile8, stays running
    // and is the one that logs in.
    for (int profile = 0; profile < 9; ++profile) start("profile" + std::to_string(profile));
    logIn();
    // Without a browser an address is shown on a sheet instead, which gives rateApp a card to
    // measure.
    hasBrowser = false;
    const std::vector<std::function<void()>> sheets{
        [] { CrossPlatform::buyProduct("purse"); },
        [] { CrossPlatform::shareScore("I won a game of chess. Can you beat me?\nhttps://a.test/", "", ""); },
        [] { CrossPlatform::inviteFriendsFacebookWithIds({CrossPlatform::getDeviceId()}, "Chess", "Play!"); },
        CrossPlatform::loginFacebook,
        CrossPlatform::requestFacebookPublishPermission,
        CrossPlatform::showVideoAd,
        CrossPlatform::showLeaderboard,
        CrossPlatform::pickPhoto,
        CrossPlatform::rateApp};

    ZLanguageMgr& languages = *ZLanguageMgr::getInstance();
    for (const LanguageId language : languages.getListSupportedLanguage()) {
        languages.setCurLanguage(language);
        for (const auto& open : sheets) {
            open();
            // The sheet stays open while the window changes, so it must lay itself out anew and
            // not just fit when it opens.
            for (const engine::PixelSize size : {engine::PixelSize{1136, 640}, {400, 1136}, {640, 1136}}) {
                device.resize(size);
                const engine::Node& card = *device.getOverlay().getChildren().at(0)->getChildren().at(0);
                const engine::Rect screen = engine::Rect::of(device.getVisibleSize());
                const engine::Rect box = card.getBoundingBox();
                EXPECT_TRUE(screen.contains(box.origin()) && screen.contains({box.maxX(), box.maxY()}));
            }
            // Closes the sheet before the next opens. Otherwise the first child of the overlay
            // would still be the old one.
            device.pressKey(engine::Key::Back);
        }
    }
    // The language manager is shared by the whole process, so the choice would carry over into
    // other tests.
    languages.setCurLanguage(LanguageId::English);
    EXPECT_THAT(engine::missing::all(), IsEmpty());
}

}  // namespace
}  // namespace desktop
