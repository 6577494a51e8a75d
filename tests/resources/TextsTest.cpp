/*
 * Reads the text files of a language directly and holds them against the English ones, against
 * what ZLocalizedString returns for the same keys, and against the glyphs of three fonts. textsOf
 * merges three files into one map through addEntries, and both tests run once per language code.
 */
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/Utf8.h"
#include "engine/text/Font.h"
#include "framework/text/ZLanguageMgr.h"
#include "framework/text/ZLocalizedString.h"

namespace {

using Texts = std::map<std::string, std::string>;

// Stricter than the game's reader, which skips or cuts a mistyped line without a word.
void addEntries(Texts& texts, const std::string& name) {
    static const std::regex kBlankOrComment(R"(\s*(/\*.*\*/)?)");
    // The lookahead stands before each character of the value, so a comment mark inside the quotes
    // makes the line malformed. An empty value or a second space around the equals sign does so
    // too.
    static const std::regex kEntry(R"re("([A-Z0-9_]+)" = "((?:(?!/\*|\*/)[^"])+)";)re");

    std::ifstream file(ZELVANE_RESOURCE_DIR "/Text/" + name + ".txt");
    for (std::string line; std::getline(file, line);) {
        std::smatch entry;
        if (std::regex_match(line, entry, kEntry)) {
            // One map collects all three files, so a key that two of them share is reported as a
            // repeat as well.
            EXPECT_TRUE(texts.emplace(entry[1], entry[2]).second) << name << " repeats " << entry[1];
        } else {
            EXPECT_TRUE(std::regex_match(line, kBlankOrComment)) << name << " has a malformed line: " << line;
        }
    }
}

Texts textsOf(const std::string& code) {
    Texts texts;
    for (const auto& name : {std::string("TextConfig"), "TextGame_" + code, "Text_" + code})
        addEntries(texts, name);
    return texts;
}

// A multiset keeps repeats countable and ignores order, so a translation may move its placeholders
// around. An ASCII letter or digit written straight after a placeholder becomes part of its name,
// and the comparison with English then fails.
std::multiset<std::string> placeholdersOf(const std::string& text) {
    static const std::regex kPlaceholder("@[A-Za-z0-9]+");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

class LanguageTexts : public testing::TestWithParam<std::string> {};

TEST_P(LanguageTexts, HaveTheEnglishKeysWithEachPlaceholderOnce) {
    const Texts english = textsOf("en");
    const Texts texts = textsOf(GetParam());
    // A file that cannot be opened yields no lines. Without this check, "en" would compare two
    // empty maps and pass.
    ASSERT_TRUE(english.contains("LABEL_OK"));

    for (const auto& [key, text] : english) EXPECT_TRUE(texts.contains(key)) << key << " is missing";
    for (const auto& [key, text] : texts) {
        ASSERT_TRUE(english.contains(key)) << key << " has no English text";
        const auto placeholders = placeholdersOf(text);
        EXPECT_EQ(placeholders, placeholdersOf(english.at(key))) << key;
        // Only the first occurrence is ever filled.
        for (const auto& name : placeholders)
            EXPECT_EQ(placeholders.count(name), 1U) << name << " in " << key;
    }
}

TEST_P(LanguageTexts, ReachTheGameWholeAndHaveAGlyphForEveryCharacter) {
    const LanguageId language = ZLanguageMgr::getLanguageTypeFromCode(GetParam());
    ZLanguageMgr::getInstance()->setCurLanguage(language);

    std::string shown = ZLanguageMgr::getLanguageNameFromType(language);
    for (const auto& [key, written] : textsOf(GetParam())) {
        // The pattern matches a backslash followed by the letter n: two characters in the file,
        // one line break in the game.
        static const std::regex kLineBreak(R"(\\n)");
        const std::string text = ZLocalizedString(key);
        EXPECT_EQ(text, std::regex_replace(written, kLineBreak, "\n")) << key;
        shown += text;
    }

    const std::u32string decoded = engine::utf8::decode(shown);
    // Malformed bytes would not survive decoding and encoding unchanged, so equality shows that
    // the text is UTF-8.
    ASSERT_EQ(engine::utf8::encode(decoded), shown) << "a text is not UTF-8";
    const std::set<char32_t> characters(decoded.begin(), decoded.end());
    engine::FontCache fonts;
    for (const std::string& file : {ZLanguageMgr::FONT_60, ZLanguageMgr::FONT_100, ZLanguageMgr::FONT_TTF}) {
        const auto font = fonts.get(file);
        ASSERT_TRUE(font) << file;
        for (const char32_t code : characters)
            EXPECT_TRUE(font->hasGlyph(code)) << file << " lacks " << engine::utf8::encode({&code, 1});
    }
}

INSTANTIATE_TEST_SUITE_P(All, LanguageTexts,
                         testing::Values("en", "vi", "id", "ms", "ru", "ko", "zh", "tr", "pt", "fr"),
                         [](const auto& language) { return language.param; });

}  // namespace
