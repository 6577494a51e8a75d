// A table's columns: boxes side by side in alternating colours, for its header and for its rows.
//     constexpr Column kColumns[] = {{"LABEL_ID", 0.4F, Button::SortById}, {"LABEL_BET", 0.6F}};
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "framework/widgets/ZList.h"

struct Column {
    const char* titleKey;
    float share;  // Of the table's width.
    // With an id, the header is a button; without one, it takes no touches.
    ComponentId headerId = {};
};

// Points at boxes that a screen or a row owns.
class ZColumns {
public:
    static ZColumns addHeader(ZContainer& screen, std::span<const Column> columns);
    static ZColumns addRow(engine::Node& row, std::span<const Column> columns);

    // The boxes fill the area. Their positions are their centres.
    void place(const engine::Rect& area) const;

    // From the first column on.
    void setTexts(std::initializer_list<std::string> texts) const;
    // The first column takes the first colour, the second the other, and so on in turn.
    void setColors(engine::Rgba first, engine::Rgba other) const;
    void setVisible(bool visible) const;

    ZButtonLabel* operator[](std::size_t column) const { return boxes.at(column).button; }

private:
    struct Box {
        ZButtonLabel* button;
        float share;
    };

    std::vector<Box> boxes;
};

// A row of such boxes, with a gap above them that parts it from the row before.
class ZColumnCell : public ZTableCell {
public:
    static constexpr float kRowGap = 5;

    explicit ZColumnCell(std::span<const Column> layout) : columns(ZColumns::addRow(*this, layout)) {}

protected:
    // The row without the gap.
    engine::Rect getBoxArea() const {
        return {0, 0, getContentSize().width, getContentSize().height - kRowGap};
    }

    void updateSize() override { columns.place(getBoxArea()); }

    const ZColumns columns;
};
