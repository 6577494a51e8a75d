// The list of languages. A tap switches at once; the screens below follow when this one is left.
#pragma once

#include <vector>

#include "menus/CellLanguage.h"
#include "menus/OverlayScreen.h"

class GUILanguage : public OverlayScreen, private ZListSource<CellLanguage> {
public:
    GUILanguage();

    void showGUI();
    void showTableIndex(int index) { tableView->scrollToRow(index); }
    void updateOrientationChanged() override;

    std::vector<LanguageId> languages;
    LanguageId selectedLanguage = LanguageId::English;
    // Stays set for the visit, even when the first language is chosen again.
    bool isLanguageChanged = false;

private:
    void initGUI() override;
    void goBack() override;

    std::size_t numberOfCellsInTableView(engine::TableView*) override { return languages.size(); }
    void fillCell(CellLanguage& cell, std::size_t index) override { cell.updateCode(languages[index]); }
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    engine::TableView* tableView = nullptr;
};
