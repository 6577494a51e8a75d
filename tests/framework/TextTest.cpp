/*
 * Follows a text from its file to the screen. TextTable reads entries from lines, ZLocalizedString
 * finds the text for a key in the current language, and fillPlaceholders puts values into it. The
 * Languages tests put files, stored codes or the locale in place first and then switch or ask for
 * the language, which decides which of them count.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/Missing.h"
#include "framework/text/TextTable.h"
#include "framework/text/ZLocalizedString.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

constexpr const char* kLanguageKey = "KeyCurrentLanguageCode";

TEST(TextTable, ReadsAnEntryFromEachLineThatHoldsOne) {
    // The raw strings hold a backslash and an n as two characters, which the table turns into a
    // line break. Only the first equals sign separates key from text, a quote inside the text ends
    // it, and the first entry for a key wins. Comment marks on lines of their own do not hide the
    // entries between them, and a remark behind the semicolon costs the line its entry.
    const std::pair<const char*, const char*> cases[] = {
        {R"("KEY" = "a text";)", "a text"},
        {"\t\"KEY\"= \" padded \";\r\n", " padded "},
        {"KEY = plain;;", "plain"},
        {R"("KEY" = "a=b\nc\n";)", "a=b\nc\n"},
        {R"("KEY" = "";)", ""},
        {R"("KEY" = "cut "here";)", "cut "},
        {"=\n/*\nKEY = first\n*/\nKEY = second", "first"},
        {"KEY=loses its last letter", nullptr},
        {R"("KEY" = "a text"; /* and a remark */)", nullptr},
    };
    for (const auto& [content, expected] : cases) {
        TextTable table;
        table.addEntries(content);
        const std::string* text = table.find("KEY");
        EXPECT_STREQ(text ? text->c_str() : nullptr, expected) << content;
    }
}

TEST(Placeholders, AreFilledOnceAndNeverInsideAValue) {
    // Only the first @num is filled, numbers get their dots, and a value without a place in the
    // text is ignored.
    EXPECT_EQ(fillPlaceholders("@rank needs @num, @num", {{"@num", 12000}, {"@rank", "Master"}, {"@day", 0}}),
              "Master needs 12.000, @num");
    // Replacing one name after the other would also search the text just inserted and give "Ann
    // beat @player2".
    EXPECT_EQ(fillPlaceholders("@player1 beat @player2", {{"@player1", "@player2"}, {"@player2", "Ann"}}),
              "@player2 beat Ann");
}

using Languages = FrameworkFixture;

TEST_F(Languages, TextsFollowTheLanguageAndEarlierFilesWin) {
    // SHARED and BOTH stand in two files each, so the result shows the order: TextConfig before
    // TextGame, and TextGame before Text.
    folder.write("Text/TextConfig.txt", "SHARED = config");
    folder.write("Text/TextGame_tr.txt", "SHARED = game\nBOTH = game");
    folder.write("Text/Text_tr.txt", "BOTH = text\nWORD = merhaba");
    folder.write("Text/Text_ms.txt", "WORD = helo");

    speak(LanguageId::Turkish);
    EXPECT_EQ(ZLocalizedString("SHARED"), "config");
    EXPECT_EQ(ZLocalizedString("BOTH"), "game");
    EXPECT_EQ(ZLocalizedString("WORD"), "merhaba");

    speak(LanguageId::Malay);
    EXPECT_EQ(ZLocalizedString("WORD"), "helo");
    // The Turkish entries are gone after the switch, and a key without a text comes back as
    // itself.
    EXPECT_EQ(ZLocalizedString("BOTH"), "BOTH");
}

TEST_F(Languages, OnlyUnknownKeysAreRecordedAsMissing) {
    // All five come back unchanged, but only the one in capitals with an underscore is recorded.
    // Card_used has the underscore without the capitals, and OK the capitals without the
    // underscore.
    for (const char* text : {"LABEL_NOWHERE", "Card_used", "The card is used", "OK", ""}) {
        EXPECT_EQ(ZLocalizedString(text), text);
    }
    EXPECT_THAT(engine::missing::all(), testing::ElementsAre("LABEL_NOWHERE"));
}

TEST_F(Languages, TheFirstIsTheStoredOneOrTheDevicesOrEnglish) {
    // Only the language part of the locale counts, not the region. A stored code must match
    // exactly: "de" is not on offer and "EN" has the wrong case, so both give way to the device's
    // language.
    const struct {
        const char* locale;
        const char* storedCode;
        LanguageId expected;
    } cases[] = {
        {"fr_CA.UTF-8", nullptr, LanguageId::French},  {"de_DE.UTF-8", nullptr, LanguageId::English},
        {"fr_CA.UTF-8", "vi", LanguageId::Vietnamese}, {"ko_KR.UTF-8", "de", LanguageId::Korean},
        {"ko_KR.UTF-8", "EN", LanguageId::Korean},
    };
    // LANGUAGE can take precedence over LC_ALL, so it is removed to let the locale of the case
    // decide.
    unsetenv("LANGUAGE");
    for (const auto& [locale, storedCode, expected] : cases) {
        setenv("LC_ALL", locale, 1);
        stored.clear();
        if (storedCode) stored[kLanguageKey] = storedCode;
        const auto before = stored;
        // A new manager is made for each case, because the shared one has already chosen its
        // language. Merely asking must not write to the store.
        EXPECT_EQ(ZLanguageMgr().getCurLanguage(), expected) << locale;
        EXPECT_EQ(stored, before);
    }
    // The environment belongs to the whole process, so the last locale would otherwise reach later
    // tests.
    unsetenv("LC_ALL");
}

TEST_F(Languages, AChoiceIsStoredAndBringsItsFonts) {
    speak(LanguageId::Russian);
    EXPECT_EQ(stored[kLanguageKey], "ru");
    EXPECT_EQ(ZLanguageMgr::FONT_60, "fonts/russian_35.fnt");
    EXPECT_EQ(ZLanguageMgr::FONT_100, "fonts/russian_60.fnt");

    speak(LanguageId::German);
    // A language that is not on offer is replaced by the device's.
    EXPECT_EQ(ZLanguageMgr::getInstance()->getCurLanguage(), ZLanguageMgr::getDeviceLanguage());
    EXPECT_NE(stored[kLanguageKey], "de");
}

}  // namespace
