// The player card: avatar, name, coins and experience of one record.
// The local player's own card runs from its bottom left corner and offers a new name and a new avatar.
// A match card stands on the middle of its bottom edge and takes no touches.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/widgets/ZContainer.h"
#include "game/PlayerInfo.h"

class ContainerPlayerInfo final : public ZContainer {
public:
    static constexpr engine::Rgba kOwnColor{196, 87, 7, 100};
    static constexpr engine::Rgba kRivalColor{0, 0, 0, 100};

    ContainerPlayerInfo(engine::Size size, engine::Rgba backgroundColor, bool isMyCard);

    // The own card as the menus have it: at the origin, without a background. It needs an updateSize.
    static ContainerPlayerInfo* addOwnCard(ZContainer& screen);

    // A null record changes nothing.
    void updatePlayerInfo(const PlayerInfo* info);
    void updateSize(engine::Size value);
    void updateLayout();

    void setName(const std::string& name);
    void setMoney(std::int64_t money);
    void setExp(std::int64_t exp);
    // Null gives the default picture.
    void updateAvatar(const std::shared_ptr<const engine::Texture>& texture);
    void setVisibleBackground(bool visible);

    // For a seat without a player.
    void setEmpty(bool value);
    bool isEmpty() const { return empty; }

    engine::Size getFitSize() const { return size; }
    // The side of the avatar's square, and the height of its centre within the card.
    float getAvatarSize() const;
    float getAvatarPositionY() const;

    static void showGUIChangeName();
    static void pickPhoto();
    static void unlockAvatar();

    const bool isMyCard;

protected:
    void onTouchLabel(ZLabel* label, const engine::Touch& touch) override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

private:
    // From the bottom up.
    enum class Row { Exp, Money, Name };

    static void offerNewAvatar();

    void showAvatar(const PlayerInfo& info);
    float getPadding() const;
    engine::Size getAvatarBox() const;
    float getRowHeight() const;
    void placeRow(Row row, ZImage* icon, ZLabel* label) const;

    engine::Size size;
    ZCellColor* background = nullptr;
    ZImage* avatar = nullptr;
    ZImage* levelIcon = nullptr;
    ZImage* pencil = nullptr;  // On an own card only.
    ZImage* coin = nullptr;
    ZLabel* nameLabel = nullptr;
    ZLabel* moneyLabel = nullptr;
    ZLabel* expLabel = nullptr;
    bool empty = false;
};
