/*
 * Shows a piece by turning its colour, its type and the player's chosen set into a picture name.
 * Binding is the way in: it compares the new state with the one held, picks the face-up or
 * face-down picture and sets the visibility.
 */
#include "match/ItemChess.h"

#include <utility>

#include "game/GameManager.h"
#include "game/GameUtility.h"

std::shared_ptr<ItemChess> ItemChess::createItemChess(std::shared_ptr<const Chess> piece, bool white) {
    auto item = std::make_shared<ItemChess>();
    // The colour must be set before bind, which reads it to choose the picture.
    item->isWhite = white;
    item->bind(std::move(piece));
    return item;
}

void ItemChess::bind(std::shared_ptr<const Chess> piece) {
    // Runs before chess is replaced, since it needs the old state. Binding the same pointer again
    // leaves the flag alone.
    if (piece != chess) isChanged = piece->isUpgrade || (chess && chess->isDark && !piece->isDark);
    chess = std::move(piece);
    if (chess->isDark) {
        initDarkAppearance(isWhite);
    } else {
        initAppearance(isWhite, chess->type);
    }
    setVisible(!chess->isDead);
}

void ItemChess::initAppearance(bool white, ChessType type) {
    showPicture(white, GameUtility::getChessImageName(white, type, game().getAppearancePiecesId()));
}

void ItemChess::initDarkAppearance(bool white) {
    showPicture(white, GameUtility::getChessDarkImageName(white, game().getAppearancePiecesId()));
}

void ItemChess::showPicture(bool white, std::string name) {
    isWhite = white;
    imgName = std::move(name);
    initWithName(imgName);
}
