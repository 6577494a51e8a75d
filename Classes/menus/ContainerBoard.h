// The preview of a look: a strip of board cells with one piece on each.
#pragma once

#include <memory>
#include <vector>

#include "framework/widgets/ZContainer.h"
#include "rules/ChessType.h"

class ContainerBoard : public ZContainer {
public:
    // The frames of the piece set must be loaded.
    static std::shared_ptr<ContainerBoard> create(int boardId, int setId, const std::vector<ChessType>& types,
                                                  bool white);

    // The first cells of the top row of a board's picture.
    static engine::Picture cutStrip(int boardId, std::size_t cells);

    // The previews of neighbouring sets show different sides.
    static constexpr bool showsWhite(int setId) { return setId % 2 == 0; }
};
