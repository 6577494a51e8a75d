// The dialog over the lobby in which a player chooses the time, bet, seats and privacy of a new room.
#pragma once

#include <vector>

#include "framework/widgets/ZBaseGUI.h"
#include "game/GameTypes.h"

class GUICreateRoom final : public ZBaseGUI {
public:
    // Chooses the largest bet of the level that the player can pay. The other choices stay as they were.
    void showGUI(LobbyLevel forLevel);
    void selectBet(int index);

    void updateOrientationChanged() override;

protected:
    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

private:
    static constexpr int kNoBet = -1;

    // A caption and the buttons of which one can be chosen.
    struct OptionGroup {
        ZLabel* caption = nullptr;
        std::vector<ZButtonLabel*> buttons;

        // An id that none of the buttons has leaves them all unmarked.
        void mark(ComponentId chosen) const;
        // In as many lines as it takes. Returns the height at which the last one stands.
        float place(engine::Vec2 captionEnd, engine::Size buttonSize) const;
    };

    void addOptions();
    // Returns the lower edge of the last row.
    float placeRows(float top, float rowHeight);
    int getBet(int index) const;
    void tryBet(int index);
    void selectTime(int index);
    void selectSeats(int seats);
    void selectPrivacy(int value);
    void create();

    OptionGroup timeOptions;
    OptionGroup betOptions;
    OptionGroup seatOptions;
    OptionGroup privacyOptions;
    ZButtonLabel* btnCreate = nullptr;
    ZButtonLabel* btnCancel = nullptr;

    LobbyLevel level = LobbyLevel::Beginner;
    int bet = kNoBet;
    int maxPlayers = 0;
    int timeIndex = 0;
    int privacy = 0;
};
