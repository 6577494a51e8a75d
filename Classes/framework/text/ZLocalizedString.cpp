/*
 * Looks up texts in a table that is loaded on first use and again after the language changes.
 * Every lookup goes through currentTable, which compares the language manager's code with that of
 * the loaded table, so nobody has to announce a change. The overload with placeholders looks the
 * text up first and then fills it in.
 */
#include "framework/text/ZLocalizedString.h"

#include <algorithm>
#include <map>

#include "base/Immortal.h"
#include "base/Log.h"
#include "engine/Missing.h"
#include "framework/text/TextTable.h"
#include "framework/text/ZLanguageMgr.h"
#include "framework/util/ZUtility.h"

namespace {

const TextTable& currentTable() {
    static Immortal<TextTable> table;
    static Immortal<std::string> tableCode;

    const std::string code = ZLanguageMgr::getInstance()->getCurLanguageCode();
    if (code != *tableCode) {
        table->clear();
        *tableCode = code;
    }
    // If none of the files gave an entry, the table stays empty and the next lookup reads them
    // again.
    if (table->empty()) {
        // The first entry for a key stays, so the shared file wins over the two of the language.
        table->readLocalizedData("Text/TextConfig.txt");
        table->readLocalizedData("Text/TextGame_" + code + ".txt");
        table->readLocalizedData("Text/Text_" + code + ".txt");
    }
    return *table;
}

// Finished texts, such as a gateway's answer, pass through the lookup too, and are not missing.
bool looksLikeKey(std::string_view text) {
    const auto isKeyCharacter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    // "TITLE_CONFIRM" passes; "OK" has no underscore and "Try_again" has small letters, so neither
    // is reported.
    return text.find('_') != std::string_view::npos && std::ranges::all_of(text, isKeyCharacter);
}

}  // namespace

Placeholder::Placeholder(std::string_view marker, std::int64_t amount)
    : Placeholder(marker, ZUtility::standardizeNumber(amount)) {}

std::string ZLocalizedString(std::string_view key) {
    if (const std::string* text = currentTable().find(key)) return *text;
    logging::debug("not found text: {}", key);
    if (looksLikeKey(key)) engine::missing::report(engine::missing::Kind::Text, key);
    return std::string(key);
}

std::optional<std::string> findLocalizedString(std::string_view key) {
    const std::string* text = currentTable().find(key);
    return text ? std::optional(*text) : std::nullopt;
}

std::string fillPlaceholders(std::string_view text, std::initializer_list<Placeholder> placeholders) {
    // Sorting by position lets the text be copied in one pass, whatever the order of the list. Of
    // two markers found at the same place, the one listed first is kept.
    std::map<std::size_t, const Placeholder*> byPosition;
    for (const Placeholder& placeholder : placeholders) {
        const auto at = text.find(placeholder.marker);
        if (at != std::string_view::npos) byPosition.emplace(at, &placeholder);
    }

    std::string filled;
    std::size_t copied = 0;
    for (const auto& [at, placeholder] : byPosition) {
        // This marker begins inside one that has been replaced already, so it is skipped.
        if (at < copied) continue;
        // In "Need @num for @rank" the markers stand at 5 and 14. With "5" and "Gold", "Need 5" is
        // written and copied becomes 9, then " for Gold" follows.
        filled.append(text.substr(copied, at - copied)).append(placeholder->value);
        copied = at + placeholder->marker.size();
    }
    return filled.append(text.substr(copied));
}

std::string ZLocalizedString(std::string_view key, std::initializer_list<Placeholder> placeholders) {
    return fillPlaceholders(ZLocalizedString(key), placeholders);
}
