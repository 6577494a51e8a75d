// The calendar of daily gifts: a run of eight days with one gift each. A missed day, the day after the
// eighth, and New Year start a new run.
#pragma once

#include "framework/widgets/ZBaseGUI.h"
#include "framework/widgets/ZTitleBar.h"

class GUIEventDailyLogin final : public ZBaseGUI {
public:
    void showGUI();
    void updateOrientationChanged() override;

    static bool isInEvent() { return true; }
    bool canGetGift() const { return isInEvent() && isGiftAvailable && curDay > 0; }
    // Works out today's place in the run.
    void initEvent();
    void getGift();
    void updateUI();

    // Days count from 1.
    static int getCellMoney(int day);
    static int getCellId(int row, int column);
    engine::Size getBoardSize() const;
    engine::Size getCellSize() const;

private:
    static constexpr int kBackId = 100;

    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;
    void leave();
    void touchDay(int day);
    float getGridTop() const;

    ZImage* background = nullptr;
    ZTitleBar titleBar;
    ZLabel* descriptionLabel = nullptr;

    int today = 0;    // The day of the year for which the rest was worked out.
    int curDay = 0;   // 0 until initEvent has run.
    int missDay = 0;  // Where the last broken run broke.
    bool isGiftAvailable = false;
};
