// The game's side of the platform, with no host behind it or with one that talks nonsense.

#include <gmock/gmock.h>

#include "services/JNIConnection.h"
#include "tests/services/HeardByGame.h"

namespace {

struct BareHostTest : testing::Test {
    ~BareHostTest() override { JNIConnection::withdrawAll(); }

    HeardByGame game;
};

TEST_F(BareHostTest, AMethodThatIsMissingOrHasAnotherSignatureGivesItsFallback) {
    JNIConnection::provide(BridgeMethod<int()>{"getCurrentTime"}, [] { return 7; });
    EXPECT_EQ(CrossPlatform::getCurrentTime(), 0);
    EXPECT_EQ(CrossPlatform::getAppVersion(), "1.0.0");
    EXPECT_EQ(CrossPlatform::getDeviceId(), "");
    EXPECT_FALSE(CrossPlatform::getBoolForKey("key", true));
    EXPECT_FALSE(CrossPlatform::showLeaderboard());
    EXPECT_FALSE(CrossPlatform::showVideoAd());
    EXPECT_EQ(game.news(), "reward lapses");
}

TEST_F(BareHostTest, RequestsToThePluginsFailLaterAndLeaveNothingWaiting) {
    CrossPlatform::buyProduct("coins");
    CrossPlatform::restoreCompletedTransaction();
    CrossPlatform::shareScore("text", "link", "");
    CrossPlatform::loginFacebook();
    EXPECT_TRUE(CrossPlatform::isBuying && CrossPlatform::isRestoring);

    EXPECT_EQ(game.news(), "purchase of coins failed; restore failed; share failed");
    EXPECT_FALSE(CrossPlatform::isBuying || CrossPlatform::isRestoring);
}

TEST_F(BareHostTest, ASignInReachesTheGameWithItsTextsInOrder) {
    JNIConnection::onFinishAuthenLocalPlayer(true, "name", "id", "avatar");
    EXPECT_EQ(game.news(), "sign-in of name,id,avatar succeeded");
}

TEST_F(BareHostTest, MalformedAnswersOfTheNetworkChangeNoProfileAndGiveNoFriends) {
    for (const std::string& json : {std::string(), std::string("{"), std::string("[1]"),
                                    std::string(1'000'000, '['), std::string(R"({"name":"Ann","data":{}})"),
                                    std::string(R"({"name":5,"picture":{"data":{"url":"u"}}})"),
                                    std::string(R"({"name":"Ann","picture":{"data":[]},"data":7})")}) {
        game.friends.resize(1);
        game.social.onAPI("me", json);
        game.social.onAPI("me/friends", json);
        EXPECT_EQ(game.news(), "") << json.substr(0, 80);
        EXPECT_TRUE(game.friends.empty()) << json.substr(0, 80);
    }
}

TEST_F(BareHostTest, AFriendsMissingOrMistypedFieldsAreEmpty) {
    game.social.onAPI("me/friends", R"({"data":[
        {"id":"1","name":"Ann","picture":{"data":{"url":"u"}},"score":{"data":[{"score":40},{"score":9}]}},
        {"id":2,"name":"Bo","score":{"data":[]}},
        {"id":"3","picture":"u","score":{"data":[{"score":"40"}]}},
        null]})");
    EXPECT_EQ(game.friends,
              (std::vector<SocialFriend>{{"1", "Ann", "u", 40}, {"", "Bo", "", 0}, {"3", "", "", 0}, {}}));
}

}  // namespace
