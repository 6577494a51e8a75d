/*
 * Draws marks as coloured cells and keeps a list that ties each picture to its kind and point. The
 * list is what lets marks be removed by kind, and be resized and moved when the grid changes. List
 * and container have to change together, since the list holds plain pointers to pictures that the
 * container keeps alive.
 */
#include "match/BoardMarkers.h"

#include <array>

#include "game/GameConst.h"

namespace {

struct Look {
    engine::Rgba color;
    bool isLarge;  // Large enough to glow from under a piece.
};

// By Mark.
constexpr std::array kLooks{
    Look{GameConst::COLOR_SELECT, true},
    Look{GameConst::COLOR_CURRENT_POSITION, true},
    Look{GameConst::COLOR_PREVIOUS_POSITION, false},
    Look{GameConst::COLOR_CHECK, true},
    Look{GameConst::COLOR_FORBIDEN, false},
    Look{GameConst::COLOR_SUGGEST_MOVE, false},
    Look{GameConst::COLOR_SUGGEST_ATTACK, true},
};

constexpr float kGlow = 30;

// The table is indexed by the enum's value, so its rows must keep the order of Mark. A mark
// without a row makes at() throw.
const Look& lookOf(Mark mark) {
    return kLooks.at(static_cast<std::size_t>(mark));
}

}  // namespace

void BoardMarkers::playEff(Mark mark, BoardPoint point) {
    const auto picture =
        ZCellColor::create(getEffCellSize(mark), lookOf(mark).color, !game_type::isKingChess());
    picture->touchable = false;
    grid.putCell(*picture, point);
    // The enum's order doubles as the drawing order, so a later kind lies over an earlier one on
    // the same point.
    picture->setZOrder(static_cast<int>(mark));
    addImage(picture);
    markers.push_back({mark, point, picture.get()});
}

void BoardMarkers::remove(Mark mark) {
    for (const Marker& marker : markers) {
        // The pictures go first, because their pointers are lost once the entries are erased.
        if (marker.mark == mark) removeImage(marker.picture);
    }
    std::erase_if(markers, [mark](const Marker& marker) { return marker.mark == mark; });
}

void BoardMarkers::removeSuggest() {
    for (const Mark mark : {Mark::Forbidden, Mark::SuggestMove, Mark::SuggestAttack}) remove(mark);
}

void BoardMarkers::removeAll() {
    markers.clear();
    clearComponents();
}

void BoardMarkers::setGrid(const BoardGrid& value) {
    // Stored before the update, which reads the sizes and centres from it.
    grid = value;
    updateEffSize();
}

void BoardMarkers::updateEffSize() {
    for (const Marker& marker : markers) {
        marker.picture->updateSize(getEffCellSize(marker.mark));
        grid.putCell(*marker.picture, marker.point);
    }
}

// King chess fills the cell. Otherwise a cell of 60 by 60 gives a large mark of 90 by 90, which
// shows around a piece, or a small one of 30 by 30.
engine::Size BoardMarkers::getEffCellSize(Mark mark) const {
    const engine::Size cell{grid.cellWidth(), grid.cellHeight()};
    if (game_type::isKingChess()) return cell;
    if (lookOf(mark).isLarge) return {cell.width + kGlow, cell.height + kGlow};
    return {cell.width / 2, cell.height / 2};
}
