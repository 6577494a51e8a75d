/*
 * Turns the text of a language file into key and text pairs, one line at a time. addEntries cuts
 * the content into lines, and addLine drops those that are no entry and splits the others at the
 * first equals sign. The helpers work on views into the content; only the finished text is copied.
 */
#include "framework/text/TextTable.h"

#include <algorithm>

#include "engine/Files.h"

namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kQuote = "\"";
constexpr std::string_view kLineBreak = "\\n";

// When every character is unwanted the search gives npos, and substr would throw on that, so it is
// cut down to the size and the result is empty.
std::string_view trimStart(std::string_view text, std::string_view unwanted) {
    return text.substr(std::min(text.find_first_not_of(unwanted), text.size()));
}

std::string_view trimEnd(std::string_view text, std::string_view unwanted) {
    const auto last = text.find_last_not_of(unwanted);
    return text.substr(0, last == kNone ? 0 : last + 1);
}

std::string_view trim(std::string_view text, std::string_view unwanted) {
    return trimEnd(trimStart(text, unwanted), unwanted);
}

std::string_view parseKey(std::string_view written) {
    // The character before the "=" is taken for a blank or the closing quote.
    if (!written.empty()) written.remove_suffix(1);
    return trim(trim(written, kBlanks), kQuote);
}

// Written as "Are you sure?"; the text loses its blanks, then the opening quote, then the
// semicolon, and is cut at the next quote. Without a closing quote the whole rest is kept.
std::string parseText(std::string_view written) {
    written = trimEnd(trimStart(trim(written, kBlanks), kQuote), ";");
    std::string text(written.substr(0, written.find(kQuote)));
    // The file spells a line break as a backslash and an n; the two become one character.
    for (auto at = text.find(kLineBreak); at != kNone; at = text.find(kLineBreak, at)) {
        text.replace(at, kLineBreak.size(), 1, '\n');
    }
    return text;
}

}  // namespace

void TextTable::readLocalizedData(const std::string& fileName) {
    // A language need not use all of its files.
    if (engine::files::exists(fileName)) addEntries(engine::files::read(fileName).value_or(""));
}

void TextTable::addEntries(std::string_view content) {
    for (std::size_t start = 0; start < content.size();) {
        // A last line without a line break ends at the content's size, and start then passes it,
        // which ends the loop.
        const auto end = std::min(content.find('\n', start), content.size());
        addLine(content.substr(start, end - start));
        start = end + 1;
    }
}

const std::string* TextTable::find(std::string_view key) const {
    const auto entry = texts.find(key);
    return entry == texts.end() ? nullptr : &entry->second;
}

void TextTable::addLine(std::string_view line) {
    const bool isComment = line.find("/*") != kNone || line.find("*/") != kNone;
    const auto equals = line.find('=');
    if (isComment || equals == kNone) return;
    // emplace leaves a key that is already there untouched, so files read earlier take precedence
    // over later ones.
    texts.emplace(parseKey(line.substr(0, equals)), parseText(line.substr(equals + 1)));
}
