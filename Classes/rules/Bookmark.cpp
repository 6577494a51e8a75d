/*
 * Keeps the moves in a flat list with a cursor on the current one, so that an undo can step back
 * without losing what a redo needs.
 */
#include "rules/Bookmark.h"

void Bookmark::reset() {
    marks.clear();
    currentIndex = kNoId;
}

void Bookmark::removeMarkFromIndex(int index) {
    // Leaves the cursor alone; a caller that cuts at or before it must move it too.
    if (index >= 0 && index < size()) marks.resize(index);
}

void Bookmark::addMark(const History& record) {
    removeMarkFromIndex(currentIndex + 1);
    marks.push_back(record);
    currentIndex = size() - 1;
}

void Bookmark::addMark(int fRow, int fCol, int sRow, int sCol, int playerId, bool isKingcapture,
                       int chessDieId, ChessType openedType, ChessType fromType, ChessType deadType) {
    addMark({fRow, fCol, sRow, sCol, playerId, isKingcapture, fromType, openedType, deadType, chessDieId});
}

std::optional<History> Bookmark::getMark(int index) const {
    if (index < 0 || index >= size()) return std::nullopt;
    return marks[index];
}
