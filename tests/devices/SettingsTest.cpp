// The screens that lie over the main menu: settings, language, appearance and help.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/devices/Club.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

using Settings = Club;

TEST_F(Settings, SoundLookAndLanguageAreKeptOverARestart) {
    Device& device = arrive({"Ann"});
    device.press("BtnSetting.png");
    device.press("BtnOn.png");

    // The first press opens the list from the look in use, the next two choose a board and a set
    // of pieces in it.
    device.press("Board0.jpg");
    device.press("Board3.jpg");
    device.press("BlackQueen_1.png");
    device.press("Back.png");
    device.waitAndPress("SANDBOX_ADVERT_TEXT");

    device.press("Flag_en.png");
    device.press("Flag_ru.png");
    device.press("Back.png");
    const DeviceState switched = device.state();
    // Both lists have closed, and only the settings lie over the menu.
    EXPECT_THAT(switched.screens, UnorderedElementsAre("portal", "setting"));
    EXPECT_TRUE(switched.showsText("Настройки"));
    EXPECT_TRUE(switched.showsText(device.text("LABEL_MATCHING"))) << "the menu below kept its language";
    EXPECT_THAT(switched.missing, IsEmpty());

    restart(device);
    device.press("BtnSetting.png");
    EXPECT_TRUE(device.state().showsText("Настройки"));
    // An empty answer means that the press found its target. The button pressed as BtnOn before
    // the restart has to come back as BtnOff.
    EXPECT_EQ(device.attempt("press BtnOff.png"), "");
    EXPECT_EQ(device.attempt("press Board3.jpg"), "");
    device.press("Back.png");
    device.waitAndPress("SANDBOX_ADVERT_TEXT");
    // The set was chosen by its queen in the list. In the settings the king with the same number
    // stands for it.
    EXPECT_EQ(device.attempt("press BlackKing_1.png"), "");
}

TEST_F(Settings, TheListsWorkAfterARebuildATurnOfTheScreenAndAScroll) {
    Device& device = arrive({"Ann"});
    device.press("BtnSetting.png");
    // Turning the screen while the list is open makes it lay itself out anew, and the row is
    // pressed only after that and the scroll. `listX` has to lie over the list in the wide window,
    // and the second at rest lets the scroll run out.
    const auto choose = [&](const std::string& list, const std::string& row, float listX) {
        device.press(list);
        device.resize(1136, 640);
        for (int pull = 0; pull < 3; ++pull) device.drag(listX, 30, listX, 450);
        device.step(1);
        device.press(row);
        device.resize(640, 1136);
        device.press("Back.png");
    };
    choose("Board0.jpg", "WhiteQueen_6.png", 800);
    // Leaving the looks brings up an advert and leaving the languages does not, so this wait is
    // not part of `choose`.
    device.waitAndPress("SANDBOX_ADVERT_TEXT");
    choose("Flag_en.png", "Flag_fr.png", 500);
    // Each choice is the way into the next: Flag_fr can be pressed here only if the choice before
    // it took effect, and so can WhiteKing_6 below.
    choose("Flag_fr.png", "Flag_pt.png", 500);
    choose("WhiteKing_6.png", "BlackQueen_5.png", 800);
    device.waitAndPress("SANDBOX_ADVERT_TEXT");

    EXPECT_TRUE(device.state().showsText("Portuguese"));
    EXPECT_EQ(device.attempt("press BlackKing_5.png"), "");
    EXPECT_THAT(device.state().missing, IsEmpty());
}

TEST_F(Settings, EachLinkOfTheHelpOpensItsAddressAndTheScreenStays) {
    Device& device = arrive({"Ann"});
    device.press("BtnHelp.png");
    for (const char* what : {"LABEL_TITLE_RULES", "LABEL_FAN_PAGE", "LABEL_EMAIL", "LINK_RULES"})
        device.press(what);

    const DeviceState now = device.state();
    // Four presses but three addresses, in the order of the presses: the title of the rules is no
    // link.
    EXPECT_THAT(now.opened,
                ElementsAre(device.text("LABEL_FAN_PAGE"), StartsWith("mailto:"), device.text("LINK_RULES")));
    EXPECT_TRUE(now.shows("help"));
}

TEST_F(Settings, AClickAsAnAdvertClosesByItselfStaysOffTheShopBeneath) {
    Device& device = arrive({"Ann"});
    device.press("LABEL_SHOP");
    device.press("Watch an ad");
    const std::string advert = device.text("SANDBOX_ADVERT_TEXT");
    device.waitForText("SANDBOX_ADVERT_TEXT");
    // The advert has to go without a press, since the test is about clicks that come just as it
    // closes.
    device.waitUntil([&](const DeviceState& now) { return !now.showsText(advert); });
    device.press("9.99");
    // Both clicks, at once and 0.15 seconds later, must be swallowed. After another half second
    // the same click has to reach the shop and ask about the purchase.
    device.step(0.15);
    device.press("9.99");
    EXPECT_FALSE(device.state().shows("message"));

    device.step(0.5);
    device.press("9.99");
    EXPECT_TRUE(device.waitForText("MESSAGE_BUY_ITEM").showsText("390.000"));
}

TEST_F(Settings, TheRulesOpenInThePlayersLanguageWhereAPageExists) {
    // Also expected for the languages at the end of the list that have no page of their own.
    const std::string english = "https://en.wikipedia.org/wiki/Xiangqi";
    const std::vector<std::pair<std::string, std::string>> pages{
        {"en", english},
        {"fr", "https://fr.wikipedia.org/wiki/Xiangqi"},
        {"pt", "https://pt.wikipedia.org/wiki/Xiangqi"},
        {"ru", "https://ru.wikipedia.org/wiki/Сянци"},
        {"ko", "https://ko.wikipedia.org/wiki/샹치"},
        {"zh", "https://zh.wikipedia.org/wiki/象棋"},
        {"vi", "https://vi.wikipedia.org/wiki/Cờ_tướng"},
        {"id", english},
        {"ms", english},
        {"tr", english},
    };
    // The pointers are kept while further devices arrive, so a device must not move once it is
    // there. Both lists share one order, which pairs devices[i] with pages[i].
    std::vector<Device*> devices;
    devices.reserve(pages.size());
    for (const auto& [language, page] : pages)
        devices.push_back(&arrive({.name = language, .stored = {{"KeyCurrentLanguageCode", language}}}));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Device& device = *devices[i];
        device.press("BtnHelp.png");
        device.press("LINK_RULES");
        EXPECT_THAT(device.state().opened, ElementsAre(pages[i].second)) << pages[i].first;
    }
}

}  // namespace
