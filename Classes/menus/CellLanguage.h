// A row of the language list: a flag and a name.
#pragma once

#include "menus/CheckedCell.h"

class CellLanguage : public CheckedCell {
public:
    CellLanguage();

    LanguageId getLanguage() const { return language; }
    // The row is checked when this is the current language.
    void updateCode(LanguageId type);

private:
    void updateSize() override;

    LanguageId language = LanguageId::Unknown;
    ZImage* flag;
    ZLabel* name;
};
