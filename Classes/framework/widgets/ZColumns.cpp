/*
 * Builds the header and the rows of a table from the same column list, so that their boxes line
 * up. Header boxes are added through the screen and can be touched like its other buttons, while
 * row boxes are plain children of their row. Both start without a size and need place before they
 * can be seen properly.
 */
#include "framework/widgets/ZColumns.h"

#include "framework/text/ZLocalizedString.h"

namespace {

constexpr ButtonStyle kHeaderStyle{theme::kWeak, theme::kTitleText, 0};
constexpr ButtonStyle kRowStyle{theme::kWeak, engine::kWhite, 0};

}  // namespace

ZColumns ZColumns::addHeader(ZContainer& screen, std::span<const Column> columns) {
    ZColumns header;
    for (const Column& column : columns) {
        ZButtonLabel* button =
            screen.addButton(ZLocalizedString(column.titleKey), column.headerId, kHeaderStyle);
        // addButton returns a touchable button, so a column without an id has to switch that off.
        button->touchable = column.headerId != ComponentId{};
        header.boxes.push_back({button, column.share});
    }
    header.setColors(theme::kWeak, theme::kStrong);
    return header;
}

ZColumns ZColumns::addRow(engine::Node& row, std::span<const Column> columns) {
    ZColumns cells;
    for (const Column& column : columns) {
        const auto button = ZButtonLabel::create("", {}, kRowStyle);
        row.addChild(button);
        // The row now shares ownership, so the plain pointer outlives the local one for as long as
        // the box stays in the row.
        cells.boxes.push_back({button.get(), column.share});
    }
    cells.setColors(theme::kWeak, theme::kStrong);
    return cells;
}

// Shares of 0.4 and 0.6 in an area 500 wide that starts at 0 give widths of 200 and 300, centred
// at 100 and 350. The shares must add up to 1 to fill the area exactly.
void ZColumns::place(const engine::Rect& area) const {
    float left = area.x;
    for (const Box& box : boxes) {
        const float width = box.share * area.width;
        box.button->updateSize({width, area.height});
        box.button->setPosition(left + width / 2, area.center().y);
        left += width;
    }
}

void ZColumns::setTexts(std::initializer_list<std::string> texts) const {
    std::size_t column = 0;
    // More texts than columns throws std::out_of_range, through at(). With fewer, the remaining
    // boxes keep their texts.
    for (const std::string& text : texts) (*this)[column++]->setTex(text);
}

void ZColumns::setColors(engine::Rgba first, engine::Rgba other) const {
    for (std::size_t column = 0; column < boxes.size(); ++column) {
        boxes[column].button->updateColor(column % 2 == 0 ? first : other);
    }
}

void ZColumns::setVisible(bool visible) const {
    for (const Box& box : boxes) box.button->setVisible(visible);
}
