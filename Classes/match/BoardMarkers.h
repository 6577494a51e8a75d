// The coloured marks under the pieces. Each remembers its point, so that it follows a change of layout.
#pragma once

#include <vector>

#include "framework/widgets/ZContainer.h"
#include "match/BoardGrid.h"

// In drawing order.
enum class Mark { Select, CurrentPosition, PreviousPosition, Check, Forbidden, SuggestMove, SuggestAttack };

class BoardMarkers : public ZContainer {
public:
    void playEff(Mark mark, BoardPoint point);
    // Every marker of that kind.
    void remove(Mark mark);
    // The targets of a selection, the forbidden one included.
    void removeSuggest();
    void removeAll();
    void setGrid(const BoardGrid& value);

private:
    struct Marker {
        Mark mark;
        BoardPoint point;
        ZCellColor* picture;
    };

    void updateEffSize();
    engine::Size getEffCellSize(Mark mark) const;

    BoardGrid grid;
    std::vector<Marker> markers;
};
