/*
 * Checks how Settings::load reads lines of keys and values, lets the environment win over them,
 * and refuses an unusable file with an error that names the line but does not repeat its content.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "services/Settings.h"
#include "tests/support/TempDir.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(SettingsTest, TheEnvironmentOverridesTheFile) {
    const TempDir folder;
    // One file holds the awkward cases: a comment, an empty line, spaces around key and value, a
    // carriage return, a # inside a value, and a last line without a line break.
    const auto file = folder.write("settings",
                                   "# comment\n\n gateway_b_url = https://pay.test/?a=b#c \r\n"
                                   "gateway_a_secret_2=from-file\ngateway_a_access_key_1 = last");
    setenv("ZELVANE_GATEWAY_A_SECRET_2", "from-environment", 1);
    const Settings settings = Settings::load(file);
    // The variable belongs to the process, so it is removed before a check can fail.
    unsetenv("ZELVANE_GATEWAY_A_SECRET_2");

    EXPECT_EQ(settings.gatewayB.url, "https://pay.test/?a=b#c");
    EXPECT_EQ(settings.gatewayA.profiles[1].accessKey, "last");
    EXPECT_EQ(settings.gatewayA.profiles[2].secret, "from-environment");
}

TEST(SettingsTest, AnUnusableFileIsRefusedWithoutQuotingIt) {
    const TempDir folder;
    for (const char* content : {"\ngateway_b_pasword = hunter2", "\nhunter2", "\nname_server"}) {
        EXPECT_THAT([&] { Settings::load(folder.write("settings", content)); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("line 2"), Not(HasSubstr("hunter2")))));
    }
    EXPECT_THROW(Settings::load(folder / "absent"), std::runtime_error);
    EXPECT_THROW(Settings::load(folder.path()), std::runtime_error);
}

}  // namespace
