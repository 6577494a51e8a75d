/*
 * Checks which profile folder a start of the game gets and when it is refused. A Profile holds its
 * name for as long as the object lives, so the tests control who is "in use" by keeping or
 * resetting objects that share one temporary data folder.
 */
#include <gmock/gmock.h>

#include "desktop/Profile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace desktop {
namespace {

using testing::HasSubstr;

auto isRefusedWith(const std::string& words) {
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(words));
}

struct ProfileTest : testing::Test {
    Profile take(const std::optional<std::string>& name) const { return {data.path(), name}; }

    TempDir data;
};

TEST_F(ProfileTest, WithoutANameTheFirstFreeOneIsTaken) {
    std::optional<Profile> first = take(std::nullopt);
    const Profile second = take(std::nullopt);
    EXPECT_EQ(second.folder().filename(), "player2");
    EXPECT_THAT([&] { take("player1"); }, isRefusedWith("in use"));

    // A program started from the game does not keep its profile locked.
    ChildProcess browser({"cat"});
    // The echo proves that the child is fully running, with whatever it inherited, before the
    // profile is released.
    browser.writeLine("started");
    ASSERT_EQ(browser.readLine(), "started");
    first.reset();
    EXPECT_EQ(take(std::nullopt).folder().filename(), "player1");
}

TEST_F(ProfileTest, ANameThatIsNotPlainIsRefusedBeforeAnythingIsMade) {
    for (const std::string& name :
         std::vector<std::string>{"", "..", "../out", "/tmp/x", "a b", "a.db", std::string(300, 'a')}) {
        EXPECT_THAT([&] { take(name); }, isRefusedWith("not a profile name")) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST_F(ProfileTest, AFolderThatCannotBeWrittenIsRefused) {
    EXPECT_THAT([&] { Profile(data.write("file", ""), std::nullopt); }, isRefusedWith("cannot write"));
    // A directory at the path of the lock makes the refusal independent of permission bits, which
    // would not stop a root user.
    std::filesystem::create_directories(data / "profiles/player1/lock");
    EXPECT_THAT([&] { take(std::nullopt); }, isRefusedWith("cannot write"));
}

}  // namespace
}  // namespace desktop
