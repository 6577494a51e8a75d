/*
 * Chooses the game's language and keeps its code and fonts in step with it. One constant table
 * links id, code, name and fonts, and each lookup in either direction searches it. Whatever
 * language comes in, from storage or from a caller, passes verifyLanguageCode before updateFont
 * copies its fonts into the shared static strings. Code that uses those strings has to read them
 * again after a change of language.
 */
#include "framework/text/ZLanguageMgr.h"

#include <algorithm>
#include <array>

#include "base/Immortal.h"
#include "base/Log.h"
#include "engine/io/Device.h"
#include "engine/runtime/Engine.h"
#include "framework/shell/CrossPlatform.h"

namespace {

// The player's choice is stored under this key; with another one, choices stored earlier would not
// be found.
constexpr const char* kStoredCodeKey = "KeyCurrentLanguageCode";
constexpr const char* kDefaultFont60 = "fonts/ButLong_60.fnt";
constexpr const char* kDefaultFont100 = "fonts/ButLong_100.fnt";

struct Language {
    LanguageId id;
    std::string_view code;
    const char* name;
    const char* font60 = kDefaultFont60;
    const char* font100 = kDefaultFont100;
};

// Rows without font files take the defaults of Language. Some languages name one file for both
// sizes. A row here only makes a language known; kSupported decides whether it can be current.
constexpr auto kLanguages = std::to_array<Language>({
    {LanguageId::English, "en", "English"},
    {LanguageId::Vietnamese, "vi", "Tiếng Việt"},
    {LanguageId::Indonesian, "id", "Indonesia"},
    {LanguageId::Malay, "ms", "Melayu"},
    {LanguageId::Russian, "ru", "Russian", "fonts/russian_35.fnt", "fonts/russian_60.fnt"},
    {LanguageId::Korean, "ko", "Korean", "fonts/korean_60.fnt", "fonts/korean_60.fnt"},
    {LanguageId::Chinese, "zh", "Chinese", "fonts/chinese_60.fnt", "fonts/chinese_60.fnt"},
    {LanguageId::Turkish, "tr", "Turkish", "fonts/turkey_60.fnt", "fonts/turkey_60.fnt"},
    {LanguageId::Portuguese, "pt", "Portuguese", "fonts/portugese_60.fnt", "fonts/portugese_60.fnt"},
    {LanguageId::French, "fr", "French"},
    {LanguageId::Italian, "it", "Italian"},
    {LanguageId::German, "de", "German"},
    {LanguageId::Spanish, "es", "Spanish"},
    {LanguageId::Dutch, "nl", "Dutch"},
    {LanguageId::Japanese, "ja", "Japanese"},
    {LanguageId::Hungarian, "hu", "Hungarian"},
    {LanguageId::Arabic, "ar", "Arabic"},
});

// The result of a failed lookup. It carries a real code and the default fonts, so callers need no
// null check. It stays out of kLanguages, so that "en" finds English and not this.
constexpr Language kUnknown{LanguageId::Unknown, "en", "Unknown"};

// This order is the one getListSupportedLanguage returns. Italian, for one, is known above but not
// supported.
constexpr std::array kSupported{
    LanguageId::English,    LanguageId::Vietnamese, LanguageId::Indonesian, LanguageId::Malay,
    LanguageId::Russian,    LanguageId::Korean,     LanguageId::Chinese,    LanguageId::Turkish,
    LanguageId::Portuguese, LanguageId::French,
};

// The member pointer picks the column to search, so one function serves ids and codes alike. The
// first match wins.
template <typename Field>
const Language& findLanguage(Field Language::*field, Field value) {
    const auto* found = std::ranges::find(kLanguages, value, field);
    return found == kLanguages.end() ? kUnknown : *found;
}

bool isSupported(LanguageId language) {
    return std::ranges::find(kSupported, language) != kSupported.end();
}

}  // namespace

std::string ZLanguageMgr::FONT_60 = kDefaultFont60;
std::string ZLanguageMgr::FONT_100 = kDefaultFont100;
const std::string ZLanguageMgr::FONT_TTF = "fonts/UVNButLong1.ttf";

ZLanguageMgr* ZLanguageMgr::getInstance() {
    static Immortal<ZLanguageMgr> instance;
    return instance.get();
}

ZLanguageMgr::ZLanguageMgr() {
    const std::string deviceCode = getLanguageCodeFromType(getDeviceLanguage());
    const std::string storedCode = CrossPlatform::getKeychainData(kStoredCodeKey, deviceCode);
    logging::debug("cur language code {}, device language {}", storedCode, deviceCode);
    // A stored code that the table does not know becomes Unknown, which the next line replaces
    // with the device's language.
    curLanguage = getLanguageTypeFromCode(storedCode);
    verifyLanguageCode();
    updateFont();
}

void ZLanguageMgr::setCurLanguage(LanguageId language) {
    curLanguage = language;
    // The check comes before storing, so that the stored code is that of the language really used.
    // Japanese chosen on a Korean device stores "ko".
    verifyLanguageCode();
    CrossPlatform::setKeychainData(kStoredCodeKey, getCurLanguageCode());
    updateFont();
}

std::string ZLanguageMgr::getLanguageCodeFromType(LanguageId language) {
    return std::string(findLanguage(&Language::id, language).code);
}

LanguageId ZLanguageMgr::getLanguageTypeFromCode(std::string_view code) {
    return findLanguage(&Language::code, code).id;
}

std::string ZLanguageMgr::getLanguageNameFromType(LanguageId language) {
    return findLanguage(&Language::id, language).name;
}

std::string ZLanguageMgr::getFont60ByLanguageCode(std::string_view code) {
    return findLanguage(&Language::code, code).font60;
}

std::vector<LanguageId> ZLanguageMgr::getListSupportedLanguage() {
    return {kSupported.begin(), kSupported.end()};
}

LanguageId ZLanguageMgr::getDeviceLanguage() {
    // Without an engine the device is not asked for its language.
    if (!engine::Engine::find()) return LanguageId::English;
    const LanguageId language = getLanguageTypeFromCode(engine::device::languageCode());
    // The languages that the platform has no number for are reached only by the player's choice.
    return language < LanguageId::Vietnamese && isSupported(language) ? language : LanguageId::English;
}

void ZLanguageMgr::verifyLanguageCode() {
    // getDeviceLanguage returns only supported languages, so one replacement is enough.
    if (!isSupported(curLanguage)) curLanguage = getDeviceLanguage();
}

void ZLanguageMgr::updateFont() {
    const Language& language = findLanguage(&Language::id, curLanguage);
    FONT_60 = language.font60;
    FONT_100 = language.font100;
}
