/*
 * Offers four pieces around the middle of the screen and passes the chosen type to the game.
 * showGUI keeps the side and the move, because the answer only arrives later in onTouchImage. One
 * index ties the parts together: entry i of kChoices gives the type and place of choices[i] and
 * tiles[i], and the image id is i + 1.
 */
#include "match/GUIUpgradePawn.h"

#include <algorithm>

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"

namespace {

struct Choice {
    ChessType type;
    // Signs of the direction from the screen's centre: x is 1 to the right, y is 1 upwards.
    engine::Vec2 quadrant;
};

constexpr int kShadeId = 0;
// Starts after the shade's 0, so that a touch on the shade can be told from a choice.
constexpr int kFirstChoiceId = 1;

// In the order of their image ids.
constexpr std::array kChoices{
    Choice{ChessType::Knight, {1, -1}},
    Choice{ChessType::Bishop, {-1, -1}},
    Choice{ChessType::Rook, {1, 1}},
    Choice{ChessType::Queen, {-1, 1}},
};

constexpr engine::Rgba kShade{66, 66, 33, 200};
constexpr engine::Rgba kTileColor{226, 192, 140, 255};
constexpr float kTileMargin = 12;
constexpr float kChoiceSide = 100;
constexpr float kChoiceGap = 20;
constexpr float kTitleGap = 50;
constexpr float kTitleMargin = 10;
constexpr float kMaxTitleWidth = 600;

}  // namespace

void GUIUpgradePawn::showGUI(bool white, bool bottomMoves, BoardPoint pawnFrom, BoardPoint pawnTo) {
    ZBaseGUI::showGUI();
    isBottomSide = bottomMoves;
    from = pawnFrom;
    to = pawnTo;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        choices[i]->initWithName(
            GameUtility::getChessImageName(white, kChoices[i].type, game().getAppearancePiecesId()));
    }
    // The new images may differ in size from the last ones, so the choices are scaled and placed
    // again.
    updateOrientationChanged();
}

void GUIUpgradePawn::initGUI() {
    addDimLayer(kShadeId, kShade);
    titleLabel = addLabel(ZLocalizedString("MESSAGE_UPGRADE_PAWN"), 0, "fonts/ButLong_60.fnt");
    titleLabel->setAlignment(engine::TextAlign::Center);
    titleLabel->setColor(GameConst::COLOR_TITLE_TEXT);
    titleLabel->setAnchor(engine::anchor::kBottom);
    for (ZButtonLabel*& tile : tiles) {
        tile = addImage(ZButtonLabel::create("", {}, kTileColor, kTileMargin));
        tile->touchable = false;
    }
    int choiceId = kFirstChoiceId;
    for (ZImage*& choice : choices) choice = addIconButton("", choiceId++);
}

void GUIUpgradePawn::updateOrientationChanged() {
    const engine::Size screen = ZUtility::getVisibleSize();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        ZImage* choice = choices[i];
        // A running action could go on changing the image while it is being measured and placed.
        choice->stopAllActions();
        ZUtility::fitRec(choice, kChoiceSide, kChoiceSide, false);
        // An image 100 wide gets its centre 100 / 2 + 20 = 70 from the middle, which leaves 40
        // between neighbours.
        const engine::Vec2 offset{kChoices[i].quadrant.x * (choice->getWidth() / 2 + kChoiceGap),
                                  kChoices[i].quadrant.y * (choice->getHeight() / 2 + kChoiceGap)};
        choice->setPosition(screen.center() + offset);
        tiles[i]->updateSize(choice->getBoundingBox().grown(kTileMargin).size());
        tiles[i]->setPosition(choice->getPosition());
    }
    titleLabel->setMaxLineWidth(std::min(screen.width - kTitleMargin, kMaxTitleWidth));
    // The last choice must be one of the upper row, since the title stands on its top edge.
    titleLabel->setPosition(screen.width / 2, choices.back()->getBoundingBox().maxY() + kTitleGap);
}

void GUIUpgradePawn::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    // The shade does not close the box: the pawn's move is waiting for a choice.
    if (image->id == kShadeId) return;
    hideGUI(false);
    // Id 4 becomes index 3, the Queen.
    game().upgradePawn(isBottomSide, from, to, kChoices.at(image->id.indexFrom(kFirstChoiceId)).type);
}
