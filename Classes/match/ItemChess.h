// The picture of one piece on the board.
#pragma once

#include <memory>
#include <string>

#include "framework/widgets/ZImage.h"
#include "rules/Chess.h"

class ItemChess : public ZImage {
public:
    static std::shared_ptr<ItemChess> createItemChess(std::shared_ptr<const Chess> piece, bool white);

    // Takes the look of that piece: face-up or face-down, and hidden once it is captured.
    void bind(std::shared_ptr<const Chess> piece);
    void initAppearance(bool white, ChessType type);
    void initDarkAppearance(bool white);
    const std::string& getImgName() const { return imgName; }

    std::shared_ptr<const Chess> chess;
    bool isWhite = false;
    bool isChanged = false;  // The piece was promoted or revealed.

private:
    void showPicture(bool white, std::string name);

    std::string imgName;
};
