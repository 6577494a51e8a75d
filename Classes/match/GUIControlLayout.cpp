// The panel's widgets, and their places in the two bands beside the board.

#include <algorithm>

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GameConst.h"
#include "game/GameUtility.h"
#include "match/GUIControl.h"

namespace {

constexpr float kEdgeGap = 10;
constexpr float kRowGap = 5;
constexpr float kMaxTextHeight = 40;
constexpr int kMinButtonHeight = 30;
// The label starts empty here. setReadyState later supplies the text, and it replaces these
// colours according to whether a press would be accepted.
constexpr ButtonStyle kReadyStyle{{241, 89, 59, 200}, engine::kWhite, 20};

// Heights of the rows that are stacked from an edge of the screen, counted from 0.
float rowFromBottom(int row, float rowHeight) {
    // The result is the centre of the row, because widgets are placed by their centres. With a row
    // height of 40, row 0 is at 10 + 20 = 30, row 1 at 75 and row 2 at 120.
    return kEdgeGap + rowHeight / 2 + static_cast<float>(row) * (rowHeight + kRowGap);
}

// Mirrors rowFromBottom, so row 0 touches the top gap and higher rows lie further down.
float rowFromTop(int row, float rowHeight) {
    return ZUtility::getVisibleSize().height - rowFromBottom(row, rowHeight);
}

// Texts leave some air in their rows.
engine::Size textRow(engine::Size button) {
    return {button.width, std::min(button.height, kMaxTextHeight)};
}

engine::Size textBox(engine::Size button) {
    return {button.width - 2 * kEdgeGap, textRow(button).height};
}

float lowerButtonHeight(float room) {
    int& height = GameConst::GUI_CONTROL_BTN_SIZE;
    height = std::clamp(static_cast<int>(room), kMinButtonHeight, height);
    return static_cast<float>(height);
}

}  // namespace

void GUIControl::initGUI() {
    my.addCardAndRows(*this);
    rival.addCardAndRows(*this);
    tableLabel = addLabel("");
    betLabel = addLabel("");
    btnExit = addButton(ZLocalizedString("LABEL_EXIT"), Button::Exit, theme::kSquareButton);
    btnChat = addButton(ZLocalizedString("LABEL_CHAT"), Button::Chat, theme::kSquareButton);
    btnTakeBack = addButton(ZLocalizedString("LABEL_TAKE_BACK"), Button::TakeBack, theme::kSquareButton);
    btnDraw = addButton(ZLocalizedString("LABEL_DRAW"), Button::Draw, theme::kSquareButton);
    btnLose = addButton(ZLocalizedString("LABEL_LOSE"), Button::Lose, theme::kSquareButton);
    my.addOverlays(*this);
    rival.addOverlays(*this);

    btnReady = addButton("", Button::Ready, kReadyStyle);
    btnReady->getLabel()->setFont(ZLanguageMgr::FONT_100);
    readyCountdownText = addImage(ZButtonLabel::create("", {}, kWaitingStyle));
    readyCountdownText->setVisible(false);
}

void GUIControl::updateOrientationChanged() {
    const engine::Size screen = ZUtility::getVisibleSize();
    const float band = GameUtility::getSizeCtn().height;
    const bool portrait = screen.height > screen.width;
    // In portrait the buttons fill the columns left and right of a card as wide as the band, three
    // rows to the band: 480 by 800 with a band of 120 gives 180 by at most 40. In landscape the
    // bands run down the sides, and the height left over by the card is shared by three rows above
    // it and three below: (480 - 240) / 6 = 40.
    const engine::Size button = portrait
                                    ? engine::Size{(screen.width - band) / 2, lowerButtonHeight(band / 3)}
                                    : engine::Size{band, lowerButtonHeight((screen.height - band) / 6)};

    for (ZButtonLabel* each : {btnExit, btnChat, btnTakeBack, btnDraw, btnLose}) {
        each->updateSize(button);
        each->getLabel()->keepWithin(textBox(button));
    }
    btnExit->setPosition(button.width / 2, rowFromTop(0, button.height));
    layOutRoomInfo(button);
    if (portrait) {
        layOutPortrait(screen, band, button);
    } else {
        layOutLandscape(screen, band, button);
    }

    const engine::Size board = GameUtility::getBoardSize();
    btnReady->updateSize({board.width * 4 / 9, board.height / 5});
    btnReady->getLabel()->keepWithin({btnReady->getWidth() * 0.85F, btnReady->getHeight() * 0.7F});
    btnReady->setPosition(screen.center());
    readyCountdownText->updateSize({board.width, board.height / 4});
    readyCountdownText->setPosition(screen.center() + engine::Vec2{0, board.height / 4});
    // A new layout cuts the pause after a game short: Ready is back at once, with no offer to share.
    restoreReadyButton();
    // The kAfterGameTag action keeps running, so enableBtnReady is still called. With this flag
    // off it stops after the room check and shows no prompt.
    offersShare = false;
}

void GUIControl::layOutRoomInfo(engine::Size button) {
    int row = 0;
    for (ZLabel* label : {tableLabel, betLabel}) {
        // The row is raised before use, so the two labels take rows 1 and 2 and leave row 0 to the
        // exit button.
        label->setPosition(button.width / 2, rowFromTop(++row, button.height));
        label->keepWithin(textBox(button));
    }
}

void GUIControl::layOutPortrait(engine::Size screen, float band, engine::Size button) {
    const float left = button.width / 2;
    const float captions = screen.width - button.width / 3;
    const float height = button.height;

    rival.placeCard({screen.width / 2, screen.height - band}, band, screen.width);
    btnChat->setPosition(screen.width - left, rowFromTop(0, height));
    // Both players' rows count away from their own edge of the screen, so the two sides mirror
    // each other.
    rival.placeRows({captions, rowFromTop(1, height)}, {captions, rowFromTop(2, height)}, textRow(button));

    my.placeCard({screen.width / 2, 0}, band, screen.width);
    btnTakeBack->setPosition(left, rowFromBottom(2, height));
    btnDraw->setPosition(left, rowFromBottom(1, height));
    btnLose->setPosition(left, rowFromBottom(0, height));
    my.placeRows({captions, rowFromBottom(1, height)}, {captions, rowFromBottom(2, height)}, textRow(button));
}

void GUIControl::layOutLandscape(engine::Size screen, float band, engine::Size button) {
    const float left = band / 2;
    const float right = screen.width - left;
    const float height = button.height;
    // A card as large as a wide band would run into the three rows above and below it.
    const float card = std::min(band, screen.height - 2 * rowFromBottom(2, height) - height);
    const float cardBottom = (screen.height - card) / 2;
    const auto placeRows = [&](ControlSide& player, float captions) {
        // Both players use rows 1 and 2 from the bottom, which leaves row 0 free in each band.
        player.placeRows({captions, rowFromBottom(2, height)}, {captions, rowFromBottom(1, height)},
                         textRow(button));
    };

    rival.placeCard({left, cardBottom}, card, band);
    placeRows(rival, band * 2 / 3);
    btnChat->setPosition(left, rowFromBottom(0, height));

    my.placeCard({right, cardBottom}, card, band);
    placeRows(my, screen.width - band / 3);
    btnTakeBack->setPosition(right, rowFromTop(0, height));
    btnDraw->setPosition(right, rowFromTop(1, height));
    const bool isCrowded = card < band;
    // A card that had to shrink reaches right up to the third row from the top. The button then
    // moves to the free row at the bottom.
    btnLose->setPosition(right, isCrowded ? rowFromBottom(0, height) : rowFromTop(2, height));
}
