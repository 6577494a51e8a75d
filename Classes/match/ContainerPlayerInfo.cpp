/*
 * Lays out one player's record in two forms, chosen once by isMyCard, which decides the origin,
 * the avatar's size and whether touches count. updatePlayerInfo sets the texts and pictures and
 * then calls updateLayout, and a new size goes through updateLayout too. All measures derive from
 * the stored size, and placeRow turns them into positions for an icon and its text.
 */
#include "match/ContainerPlayerInfo.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/runtime/Engine.h"
#include "framework/util/ZUtility.h"
#include "game/GameUtility.h"

namespace {

// The name label and the pencil share Rename, so touching either opens the same screen.
enum class Part { Rename = 1, Avatar = 2 };

constexpr float kRowCount = 3;
constexpr float kGap = 5;
constexpr float kPaddingShare = 0.08F;
// What a match card keeps for its rows of text, as long as the avatar is not squeezed by it.
constexpr float kMatchTextHeight = 150;

}  // namespace

ContainerPlayerInfo::ContainerPlayerInfo(engine::Size size, engine::Rgba backgroundColor, bool isMyCard)
    : isMyCard(isMyCard),
      size(size),
      background(emplaceChild<ZCellColor>(size, backgroundColor)),
      avatar(addImage("", Part::Avatar)),
      levelIcon(addDecoration()),
      coin(addImage("GUI/GUILobby/Coin.png")),
      nameLabel(addLabel("my_name", Part::Rename)),
      moneyLabel(addLabel("my_money")),
      expLabel(addLabel("my_exp")) {
    background->setAnchor({isMyCard ? 0 : 0.5F, 0});
    avatar->touchable = nameLabel->touchable = isMyCard;
    setTouchEnabled(isMyCard);
    if (!isMyCard) return;

    // The pencil stays null on a match card, so code that uses it has to check isMyCard first.
    pencil = addImage("GUI/GUILobby/Pencil.png", Part::Rename);
    for (ZLabel* label : {nameLabel, moneyLabel, expLabel}) label->setAnchor({0, 0.5F});
}

ContainerPlayerInfo* ContainerPlayerInfo::addOwnCard(ZContainer& screen) {
    auto* card = screen.addContainer(std::make_shared<ContainerPlayerInfo>(engine::Size{}, kOwnColor, true));
    card->setVisibleBackground(false);
    return card;
}

void ContainerPlayerInfo::updatePlayerInfo(const PlayerInfo* info) {
    if (!info) return logging::debug("error my info null");

    const std::string font = ZLanguageMgr::getFont60ByLanguageCode(info->language);
    // The font depends on the player's language and is replaced only when it differs.
    if (font != nameLabel->getFontFile()) nameLabel->setFont(font);
    setName(info->name);
    setMoney(info->money);
    setExp(info->exp);
    showAvatar(*info);
    // Comes last, because new texts and a new avatar change the sizes that the layout works with.
    updateLayout();
}

void ContainerPlayerInfo::showAvatar(const PlayerInfo& info) {
    // An avatar equal to the name is looked up among the textures already held under that key; if
    // none is found, updateAvatar falls back to the default picture.
    if (info.avatar == info.name) return updateAvatar(engine::Engine::get().getTextures().find(info.avatar));
    avatar->initWithAvatar(info.avatar, getAvatarBox());
}

void ContainerPlayerInfo::updateAvatar(const engine::TexturePtr& texture) {
    if (texture && !texture->getSize().isEmpty()) {
        avatar->initWithPicture(texture);
    } else {
        avatar->initWithName(ZImage::kDefaultAvatar);
    }
    // A new picture brings its own size, so it is fitted again.
    avatar->fitInto(getAvatarBox());
}

// Sets the text only. The name's place and width come from updateLayout.
void ContainerPlayerInfo::setName(const std::string& name) {
    // Another device may send anything, and the card has room for one line.
    std::string line = name;
    std::ranges::replace(line, '\n', ' ');
    nameLabel->setText(line);
}

void ContainerPlayerInfo::setMoney(std::int64_t money) {
    moneyLabel->setText(ZUtility::standardizeNumber(money));
    // The row is placed again because a longer or shorter number shifts both the text and its
    // icon.
    placeRow(Row::Money, coin, moneyLabel);
}

void ContainerPlayerInfo::setExp(std::int64_t exp) {
    expLabel->setText(ZUtility::standardizeNumber(exp));
    levelIcon->initWithName(GameUtility::getLevelImage(exp));
    placeRow(Row::Exp, levelIcon, expLabel);
}

void ContainerPlayerInfo::setVisibleBackground(bool visible) {
    background->setVisible(visible);
}

// The background stays as it is, so an empty seat still shows its card.
void ContainerPlayerInfo::setEmpty(bool value) {
    empty = value;
    for (ZImage* image : {avatar, coin, levelIcon}) image->setVisible(!empty);
    for (ZLabel* label : {nameLabel, moneyLabel, expLabel}) label->setVisible(!empty);
}

float ContainerPlayerInfo::getAvatarSize() const {
    if (isMyCard) return size.height;
    // A card 400 high leaves 250 for the avatar. On a low card the avatar keeps at least half the
    // height of getSizeCtn, and the rows of text shrink instead.
    return std::max(size.height - kMatchTextHeight, GameUtility::getSizeCtn().height / 2);
}

float ContainerPlayerInfo::getAvatarPositionY() const {
    // On a match card the money and the experience lie below it.
    return getAvatarSize() / 2 + (isMyCard ? 0 : 2 * getRowHeight());
}

// The own card lies in a corner of the window, and keeps its contents off the edges.
float ContainerPlayerInfo::getPadding() const {
    return isMyCard ? size.height * kPaddingShare : 0;
}

engine::Size ContainerPlayerInfo::getAvatarBox() const {
    const float side = getAvatarSize() - 2 * getPadding();
    return {side, side};
}

float ContainerPlayerInfo::getRowHeight() const {
    // An own card has its rows beside the avatar and divides the whole height less the padding:
    // 200 high gives (200 - 32) / 3 = 56. A match card divides only what the avatar leaves.
    return (size.height - (isMyCard ? 2 * getPadding() : getAvatarSize())) / kRowCount;
}

void ContainerPlayerInfo::updateSize(engine::Size value) {
    size = value;
    background->updateSize(size);
    updateLayout();
}

void ContainerPlayerInfo::updateLayout() {
    avatar->fitInto(getAvatarBox());
    avatar->setPosition(isMyCard ? getAvatarSize() / 2 : 0, getAvatarPositionY());

    placeRow(Row::Exp, levelIcon, expLabel);
    placeRow(Row::Money, coin, moneyLabel);
    // The own card's name is a row like the others, with the pencil as its icon. A match card has
    // no icon there, and centres the name in the top row.
    if (isMyCard) return placeRow(Row::Name, pencil, nameLabel);
    nameLabel->keepWithin({size.width - 2 * kGap, getRowHeight()});
    nameLabel->setPosition(0, size.height - getRowHeight() / 2);
}

// Fits the icon first and gives the text what is left. On a match card 400 wide the row runs from
// -195 to 195, as x is 0 in the middle; on an own card it starts where the avatar ends.
void ContainerPlayerInfo::placeRow(Row row, ZImage* icon, ZLabel* label) const {
    const float height = getRowHeight();
    const float y = getPadding() + (static_cast<float>(row) + 0.5F) * height;
    const float left = isMyCard ? getAvatarSize() : kGap - size.width / 2;
    const float right = (isMyCard ? size.width : size.width / 2) - kGap;

    ZUtility::fitRec(icon, right - left, height - kGap, isMyCard);
    const float earliest = left + icon->getWidth() + kGap;
    label->keepWithin({right - earliest, height}, isMyCard);

    // A match card centres the number, unless that would push the icon over the edge.
    const float start = isMyCard ? earliest : std::max(earliest, -label->getWidth() / 2);
    // Turns the left edge into the position that the label's anchor asks for: an own card's labels
    // have anchor 0 and add nothing.
    label->setPosition(start + label->getAnchor().x * label->getWidth(), y);
    icon->setPosition(start - kGap - icon->getWidth() / 2, y);
}

void ContainerPlayerInfo::onTouchLabel(ZLabel* label, const engine::Touch& /*touch*/) {
    if (label->id == Part::Rename) showGUIChangeName();
}

void ContainerPlayerInfo::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    switch (image->id.as<Part>()) {
        case Part::Rename: return showGUIChangeName();
        case Part::Avatar: return offerNewAvatar();
    }
}
