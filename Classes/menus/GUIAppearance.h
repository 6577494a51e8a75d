// The choice of the board and of the piece set. A selection is stored only by the back button.
#pragma once

#include <memory>

#include "menus/AppearanceDelegate.h"
#include "menus/OverlayScreen.h"

class GUIAppearance : public OverlayScreen {
public:
    void showGUI();
    void updateOrientationChanged() override;

    int getSelectedBoardId() const { return boardDelegate->getSelectedId(); }
    int getSelectedPiecesId() const { return piecesDelegate->getSelectedId(); }
    void reloadTablePieces() { piecesDelegate->reload(); }
    static engine::Size getTableSize();

private:
    void initGUI() override;
    void onHideGUI() override;
    void goBack() override;

    ZLabel* boardCaption = nullptr;
    ZLabel* piecesCaption = nullptr;
    std::unique_ptr<AppearanceDelegate> boardDelegate;
    std::unique_ptr<AppearanceDelegate> piecesDelegate;
};
