// The language that the game is shown in, and the fonts that go with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Up to 18 these are the platform's numbers; those above are the game's own.
enum class LanguageId {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Dutch = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Hungarian = 10,
    Portuguese = 11,
    Arabic = 12,
    Turkish = 15,
    Vietnamese = 19,
    Indonesian = 20,
    Malay = 21,
    Unknown = 22,
};

class ZLanguageMgr {
public:
    // The font files of the current language.
    static std::string FONT_60;
    static std::string FONT_100;
    static const std::string FONT_TTF;

    static ZLanguageMgr* getInstance();

    // Starts with the stored choice, or else the device's language.
    ZLanguageMgr();

    LanguageId getCurLanguage() const { return curLanguage; }
    std::string getCurLanguageCode() const { return getLanguageCodeFromType(curLanguage); }
    // Stores the choice. A language that is not supported gives the device's.
    void setCurLanguage(LanguageId language);

    static std::string getLanguageCodeFromType(LanguageId language);
    static LanguageId getLanguageTypeFromCode(std::string_view code);
    static std::string getLanguageNameFromType(LanguageId language);
    static std::string getFont60ByLanguageCode(std::string_view code);

    // In the order of the language menu.
    static std::vector<LanguageId> getListSupportedLanguage();
    // English when the device's language is not supported.
    static LanguageId getDeviceLanguage();

    void verifyLanguageCode();
    void updateFont();

private:
    LanguageId curLanguage = LanguageId::English;
};
