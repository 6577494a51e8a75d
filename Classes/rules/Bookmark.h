// The move record, with a cursor: the entries after it were taken back and can be played again.
#pragma once

#include <optional>
#include <vector>

#include "rules/Move.h"

class Bookmark {
public:
    void reset();
    // Keeps only the first `index` entries.
    void removeMarkFromIndex(int index);
    // Drops whatever was ahead of the cursor, appends the entry and makes it current.
    void addMark(const History& record);
    void addMark(int fRow, int fCol, int sRow, int sCol, int playerId, bool isKingcapture, int chessDieId,
                 ChessType openedType, ChessType fromType, ChessType deadType);

    // Entries are handed out as copies, which outlive a take-back.
    std::optional<History> getMark(int index) const;
    std::optional<History> getLastMark() const { return getMark(currentIndex); }
    int size() const { return static_cast<int>(marks.size()); }
    int countAhead() const { return size() - 1 - currentIndex; }

    int currentIndex = kNoId;
    std::vector<History> marks;
};
