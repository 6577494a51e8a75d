// Asks what a king-chess pawn becomes on the far row. The pawn stays put until the choice is made.
#pragma once

#include <array>

#include "framework/widgets/ZBaseGUI.h"
#include "rules/BoardPoint.h"

class GUIUpgradePawn : public ZBaseGUI {
public:
    void showGUI(bool white, bool bottomMoves, BoardPoint pawnFrom, BoardPoint pawnTo);

    void initGUI() override;
    void updateOrientationChanged() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

private:
    ZLabel* titleLabel = nullptr;
    std::array<ZImage*, 4> choices{};
    std::array<ZButtonLabel*, 4> tiles{};  // Dark pieces would be lost on the shade.
    bool isBottomSide = true;
    BoardPoint from;
    BoardPoint to;
};
