/*
 * Drives the widgets that one seat has on the control panel, with isBottom choosing the card's
 * colour and the side for captured pieces. The order of calls matters: addCardAndRows creates the
 * card, addOverlays reads its size, and the placing and showing methods use the widgets of both.
 * Positions of the overlays are derived from the card, so placeCard has to run again after a
 * change of layout. The clock values are kept as given and only rounded for display.
 */
#include "match/ControlSide.h"

#include <algorithm>

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/PlateLabel.h"
#include "framework/widgets/ZContainer.h"
#include "game/GameConst.h"
#include "game/GameUtility.h"
#include "match/ContainerPlayerInfo.h"

namespace {

constexpr engine::Rgba kBubbleColor{217, 39, 22, 150};
constexpr float kBubbleRadius = 12;
constexpr float kRowGap = 8;
constexpr float kCaptionShare = 0.8F;  // Of the height of its value.
constexpr float kDeadPieceMargin = 1.5F;
constexpr float kDeadPieceFlight = 0.3F;

// Drops the fraction and stops at zero: 9.9 shows as 9, and -0.4 as 0.
int shownSeconds(float seconds) {
    return static_cast<int>(std::max(seconds, 0.0F));
}

// The chat effects end faded out, so the opacity must be restored before the node can be seen
// again. Stopping the old actions keeps two effects from moving one node.
void restartEffect(engine::Node& node, const engine::Action& effect) {
    node.stopAllActions();
    node.setOpacity(engine::kOpaque);
    node.runAction(effect);
}

void endEffect(engine::Node& node) {
    node.stopAllActions();
    node.setOpacity(0);
}

}  // namespace

void ControlSide::addCardAndRows(ZContainer& panel) {
    // Even the bottom player's card is made as a match card, so it takes no touches and has its
    // origin in the middle of its lower edge.
    card = panel.addContainer(std::make_shared<ContainerPlayerInfo>(
        GameUtility::getSizeCtn(),
        isBottom ? ContainerPlayerInfo::kOwnColor : ContainerPlayerInfo::kRivalColor, false));
    clock = addRow(panel, "LABEL_CLOCK");
    wins = addRow(panel, "LABEL_WIN");
}

ControlSide::Row ControlSide::addRow(ZContainer& panel, const char* captionKey) {
    const Row row{panel.addLabel(""), panel.addLabel(ZLocalizedString(captionKey))};
    // Value and caption are anchored towards each other, so both can be placed from one point.
    row.value->setAnchor(engine::anchor::kRight);
    row.caption->setAnchor(engine::anchor::kLeft);
    row.caption->setColor(GameConst::COLOR_TITLE_TEXT);
    return row;
}

void ControlSide::addOverlays(ZContainer& panel) {
    bubble = panel.addImage(ZButtonLabel::create("0", card->getFitSize(), kBubbleColor, kBubbleRadius));
    deadPiece = panel.addDecoration();
    hideDeadPiece();
    emotion = panel.addDecoration();
    chatLabel = panel.addView<PlateLabel>(ZLanguageMgr::FONT_60, GameConst::COLOR_TITLE_TEXT);
}

// The card is resized and moved first, since the bubble and the place of the captured piece are
// computed from it.
void ControlSide::placeCard(engine::Vec2 origin, float side, float chatWidth) {
    card->updateSize({side, side});
    card->setPosition(origin);
    placeBubble();
    endEffect(*emotion);
    endEffect(*chatLabel);
    chatLabel->setMaxLineWidth(chatWidth * PlateLabel::kTextShare);

    const engine::Rect place = getDeadPiecePlace();
    // A flight under way would carry the piece on to its old target.
    deadPiece->stopAllActions();
    deadPiece->setPosition(place.center());
    ZUtility::fitRec(deadPiece, place.width, place.height, true);
}

void ControlSide::placeBubble() {
    const float side = card->getAvatarSize();
    bubble->updateSize({side, side});
    // The text keeps a gap of 8 on either side and at most two thirds of the height.
    bubble->getLabel()->keepWithin({side - 2 * kRowGap, side * 2 / 3}, true);
    bubble->setPosition(getAvatarCenter());
}

void ControlSide::placeRows(engine::Vec2 clockRow, engine::Vec2 winRow, engine::Size rowSize) {
    // The caption gets a third of the row and the value two thirds, less the gaps. In a row of 300
    // by 40 the caption has 92 by 32 and the value 184 by 40, ending 8 left of the point.
    const auto place = [&](const Row& row, engine::Vec2 point) {
        row.caption->setPosition(point);
        row.caption->keepWithin({rowSize.width / 3 - kRowGap, rowSize.height * kCaptionShare});
        row.value->setPosition(point.x - kRowGap, point.y);
        row.value->keepWithin({rowSize.width * 2 / 3 - 2 * kRowGap, rowSize.height});
    };
    place(clock, clockRow);
    place(wins, winRow);
}

engine::Vec2 ControlSide::getCardCenter() const {
    // The card's position is on its lower edge, so half the height leads to the middle.
    return card->getPosition() + engine::Vec2{0, card->getFitSize().height / 2};
}

engine::Vec2 ControlSide::getAvatarCenter() const {
    return card->getPosition() + engine::Vec2{0, card->getAvatarPositionY()};
}

// The free strip of the card: left of the bottom avatar, right of the top one.
engine::Rect ControlSide::getDeadPiecePlace() const {
    const float avatar = card->getAvatarSize();
    // For a card 400 wide with an avatar of 250, each strip is 75 wide and the square 72. Its
    // centre lies 162.5 from the avatar's, so it covers 126.5 to 198.5 and stays inside the edge
    // at 200.
    const float side = (card->getFitSize().width - avatar) / 2 - 2 * kDeadPieceMargin;
    const float offset = avatar / 2 + kDeadPieceMargin + side / 2;
    const engine::Vec2 center = getAvatarCenter() + engine::Vec2{isBottom ? -offset : offset, 0};
    return {center.x - side / 2, center.y - side / 2, side, side};
}

void ControlSide::showPlayer(const PlayerInfo* info) {
    card->setEmpty(info == nullptr);
    // An empty seat keeps the old record in its hidden widgets, and the next player overwrites it.
    if (info) card->updatePlayerInfo(info);
    placeBubble();
}

void ControlSide::setTime(float seconds) {
    // Kept unrounded and even below zero, so getTime returns exactly what was set.
    time = seconds;
    clock.value->setText(GameUtility::convertTime(shownSeconds(seconds)));
}

void ControlSide::setWin(int count) {
    win = count;
    wins.value->setText(ZUtility::standardizeNumber(count));
}

void ControlSide::setCountdown(float seconds) {
    countdown = seconds;
    // Refreshes the number without changing the kind, so a hidden bubble stays hidden and a ready
    // one keeps its word.
    setBubble(bubbleKind);
}

void ControlSide::setBubble(Bubble kind) {
    // Placed again only for a new kind; a tick of the countdown just changes the text.
    if (kind != bubbleKind) placeBubble();
    bubbleKind = kind;
    bubble->setVisible(kind != Bubble::Hidden);
    bubble->setTex(kind == Bubble::Ready ? ZLocalizedString("LABEL_READY")
                                         : ZUtility::toString(shownSeconds(countdown)));
}

void ControlSide::pulseBubble() {
    bubble->runAction(engine::actions::pulse(1, 0.1F));
}

void ControlSide::chatMessage(const std::string& text) {
    using namespace engine::actions;
    chatLabel->setText(text);
    const float band = card->getFitSize().height;
    // Fitted before the height is read, because both the start and the distance depend on it.
    ZUtility::fitRec(chatLabel, chatLabel->getMaxLineWidth(), band, false);
    const float height = chatLabel->getHeight();
    chatLabel->setPosition(card->getPosition() + engine::Vec2{0, height / 2});
    // Rises for 3 seconds until its top meets the card's: with a card of 400 and a text of 60 the
    // centre goes from 30 to 370. It then fades for 2 seconds.
    restartEffect(*chatLabel, sequence({moveBy(3, {0, band - height}), fadeOut(2)}));
}

void ControlSide::chatEmotion(const std::string& picture) {
    using namespace engine::actions;
    emotion->initWithName(picture);
    // The new picture is fitted to the avatar's square, which it covers while it blinks and then
    // fades.
    ZUtility::fitRec(emotion, card->getAvatarSize(), card->getAvatarSize(), true);
    emotion->setPosition(getAvatarCenter());
    restartEffect(*emotion, sequence({blink(3, 5), fadeOut(1)}));
}

// Moves the captured piece from its place on the board to the strip beside the avatar, changing
// its scale on the way. A new capture replaces the previous one, as there is a single picture.
void ControlSide::flyDeadPiece(const std::string& picture, engine::Vec2 start, float startScale) {
    using namespace engine::actions;
    const engine::Rect place = getDeadPiecePlace();
    deadPiece->initWithName(picture);
    ZUtility::fitRec(deadPiece, place.width, place.height, true);
    // The fit is done only to learn the final scale, which has to be read before startScale
    // replaces it.
    const float endScale = deadPiece->getScaleX();
    deadPiece->setPosition(start);
    deadPiece->setScale(startScale);
    // Needed since addOverlays and hideDeadPiece leave the picture invisible, which restoring the
    // opacity does not undo.
    deadPiece->setVisible(true);
    restartEffect(*deadPiece,
                  together({moveTo(kDeadPieceFlight, place.center()), scaleTo(kDeadPieceFlight, endScale)}));
}

void ControlSide::hideDeadPiece() {
    deadPiece->setVisible(false);
}
