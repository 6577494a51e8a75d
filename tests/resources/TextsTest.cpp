#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

using Texts = std::map<std::string, std::string>;

// Stricter than the game's reader, which skips or cuts a mistyped line without a word.
void addEntries(Texts& texts, const std::string& name) {
    static const std::regex kBlankOrComment(R"(\s*(/\*.*\*/)?)");
    static const std::regex kEntry(R"re("([A-Z0-9_]+)" = "((?:(?!/\*|\*/)[^"])+)";)re");

    std::ifstream file(ZELVANE_RESOURCE_DIR "/Text/" + name + ".txt");
    for (std::string line; std::getline(file, line);) {
        std::smatch entry;
        if (std::regex_match(line, entry, kEntry)) {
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

std::multiset<std::string> placeholdersOf(const std::string& text) {
    static const std::regex kPlaceholder("@[A-Za-z0-9]+");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), std::sregex_token_iterator()};
}

class LanguageTexts : public testing::TestWithParam<std::string> {};

TEST_P(LanguageTexts, HaveTheEnglishKeysWithEachPlaceholderOnce) {
    const Texts english = textsOf("en");
    const Texts texts = textsOf(GetParam());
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

INSTANTIATE_TEST_SUITE_P(All, LanguageTexts,
                         testing::Values("en", "vi", "id", "ms", "ru", "ko", "zh", "tr", "pt", "fr"),
                         [](const auto& language) { return language.param; });

}  // namespace
