// The friends' ranking, whose people are the profiles of one machine.

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Device.h"
#include "tests/support/ServerProcess.h"

namespace {

using testing::ElementsAre;

// Both pictures have the same file name, so the folder is needed to tell the button that opens the
// friends' screen from the one on that screen.
constexpr const char* kFriendsButton = "GUI/GUIPortal/BtnFacebook.png";
constexpr const char* kAgreeButton = "GUI/GUIFriends/BtnFacebook.png";

void waitForList(Device& device) {
    // The list can already be there beneath a message box, which would take the next press, so
    // both conditions are needed.
    device.waitUntil([](const DeviceState& now) { return now.shows("friends") && !now.shows("message"); });
}

// Must start where the friends' button is visible, and ends on the list. The key names the sheet
// that has to appear, so a wrong sheet is never confirmed.
void agree(Device& device, const std::string& sheetTextKey) {
    device.press(kFriendsButton);
    device.press(kAgreeButton);
    device.waitForText(sheetTextKey);
    device.press("LABEL_OK");
    waitForList(device);
}

void refresh(Device& device) {
    device.press("Refresh.png");
    waitForList(device);
}

// The rows from the top, each as "rank name score".
std::vector<std::string> rowsOn(Device& device) {
    const std::vector<std::string> texts = device.state().texts;
    std::vector<std::string> rows;
    // The experience header is the last text before the rows, and each row is three texts. `text`
    // stays one place before the row it reads, so a row needs more than 3 places left: with two
    // rows the distance goes 7, 4, 1 and the loop ends. Without the header the distance is 0 and
    // the answer is empty.
    auto text = std::ranges::find(texts, device.text("LABEL_EXP"));
    for (; texts.end() - text > 3; text += 3) rows.push_back(text[1] + ' ' + text[2] + ' ' + text[3]);
    return rows;
}

TEST(Friends, TwoProfilesSeeEachOtherRankedAndCanSortInviteAndSignOut) {
    const ServerProcess server;
    const TempDir machine;
    // Only the one who gets online has the welcome gift's experience.
    Device zoe({.server = server.address(), .profile = "Zoe", .dataDir = machine.path()});
    zoe.waitForText("MESSAGE_LOGIN_BONUS");
    zoe.press("LABEL_OK");
    Device adam({.profile = "Adam", .dataDir = machine.path()});
    adam.waitForText("MESSAGE_DISCONNECTED");
    adam.press("LABEL_CANCEL");

    for (Device* device : {&zoe, &adam}) {
        agree(*device, "SANDBOX_LOGIN_TEXT");
        device->press("Back.png");
        agree(*device, "SANDBOX_PERMISSION_TEXT");
        refresh(*device);
    }
    // Zoe went through the first loop before Adam had signed in, so only another refresh can show
    // him to her.
    for (Device* device : {&zoe, &adam}) {
        refresh(*device);
        EXPECT_THAT(rowsOn(*device), ElementsAre("1 Zoe 300", "2 Adam 0"));
    }

    // Rank and experience share one direction; the name has its own.
    for (const auto& [header, firstRow] : {std::pair{"LABEL_RANK", "2 Adam 0"},
                                           {"LABEL_EXP", "1 Zoe 300"},
                                           {"LABEL_NAME", "2 Adam 0"},
                                           {"LABEL_NAME", "1 Zoe 300"},
                                           {"LABEL_EXP", "2 Adam 0"}}) {
        // The presses build on each other. Rank turns the shared direction and experience turns it
        // back. The two presses on the name leave it alone, so the last press on experience turns
        // it again and Adam leads.
        adam.press(header);
        EXPECT_EQ(rowsOn(adam).at(0), firstRow) << header;
    }

    adam.press("Adam");
    // Gives an invitation time to appear, since its absence would prove nothing right after the
    // press.
    adam.step(1);
    EXPECT_FALSE(adam.state().showsText(adam.text("SANDBOX_INVITE_TEXT")));
    adam.press("Zoe");
    // One is her row in the list, the other is in the invitation.
    EXPECT_EQ(std::ranges::count(adam.waitForText("SANDBOX_INVITE_TEXT").texts, "Zoe"), 2);
    adam.press("LABEL_OK");

    adam.press("BtnLogout.png");
    adam.press("LABEL_OK");
    adam.press(kFriendsButton);
    adam.waitForText("MESSAGE_CONFIRM_LOGIN_FACEBOOK");
}

}  // namespace
