// Where the engine enters the game. It must live for as long as the engine runs.
#pragma once

#include "engine/runtime/Application.h"
#include "framework/shell/FacebookGameListener.h"
#include "framework/shell/IAPHandler.h"

class AppDelegate : public engine::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onScreenSizeChanged(int width, int height) override;

private:
    FacebookGameListener socialListener;
    IAPHandler purchaseListener;
};
