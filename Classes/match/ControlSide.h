// What the control panel shows of one player: card, clocks, wins, chat and the piece last captured.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"

class ContainerPlayerInfo;
class ZButtonLabel;
class ZContainer;
class ZImage;
class ZLabel;
struct PlayerInfo;

class ControlSide {
public:
    explicit ControlSide(bool isBottom) : isBottom(isBottom) {}

    // The widgets belong to `panel`. The overlays are to be added after whatever they may cover.
    void addCardAndRows(ZContainer& panel);
    void addOverlays(ZContainer& panel);

    // `origin` is the middle of the card's lower edge. Ends the effects that are under way.
    void placeCard(engine::Vec2 origin, float side, float chatWidth);
    // The points are where a row's value ends and its caption begins.
    void placeRows(engine::Vec2 clockRow, engine::Vec2 winRow, engine::Size rowSize);

    // Null empties the seat.
    void showPlayer(const PlayerInfo* info);
    void setTime(float seconds);
    void setCountdown(float seconds);
    void setWin(int count);
    float getTime() const { return time; }
    float getCountdown() const { return countdown; }
    int getWin() const { return win; }
    // Online, no move can leave a side more time than it had as its turn began.
    void setTurnStartTime(float seconds) { turnStartTime = seconds; }
    float getTurnStartTime() const { return turnStartTime; }

    // The bubble over the avatar.
    enum class Bubble { Hidden, Countdown, Ready };
    void setBubble(Bubble kind);
    void pulseBubble();

    void chatMessage(const std::string& text);
    void chatEmotion(const std::string& picture);
    void flyDeadPiece(const std::string& picture, engine::Vec2 start, float startScale);
    void hideDeadPiece();

    engine::Vec2 getCardCenter() const;

    ContainerPlayerInfo* card = nullptr;

private:
    struct Row {
        ZLabel* value = nullptr;
        ZLabel* caption = nullptr;
    };

    static Row addRow(ZContainer& panel, const char* captionKey);
    void placeBubble();
    engine::Vec2 getAvatarCenter() const;
    engine::Rect getDeadPiecePlace() const;

    bool isBottom;
    Row clock;
    Row wins;
    ZButtonLabel* bubble = nullptr;
    Bubble bubbleKind = Bubble::Hidden;
    ZImage* emotion = nullptr;
    ZLabel* chatLabel = nullptr;
    ZImage* deadPiece = nullptr;

    // In seconds: what is left online, what is used up offline.
    float time = 0;
    float countdown = 0;
    float turnStartTime = 0;
    int win = 0;
};
