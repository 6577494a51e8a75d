// Texts by key, read from files of lines like:  "TITLE_CONFIRM" = "Are you sure?";
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class TextTable {
public:
    // Of two entries with one key, the first stays.
    void readLocalizedData(const std::string& fileName);
    void addEntries(std::string_view content);

    // Null for an unknown key.
    const std::string* find(std::string_view key) const;

    bool empty() const { return texts.empty(); }
    void clear() { texts.clear(); }

private:
    void addLine(std::string_view line);

    std::map<std::string, std::string, std::less<>> texts;
};
