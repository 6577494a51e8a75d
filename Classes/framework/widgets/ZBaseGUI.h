// The base of every screen and dialog. A screen is made once, with std::make_shared, and is shown and hidden
// any number of times. It is built when it is first shown, and again after a change of language.
#pragma once

#include <string>

#include "framework/widgets/ZContainer.h"

class ZBaseGUI : public ZContainer {
public:
    static constexpr const char* kMenuBackground = "GUI/GUIPortal/Background.jpg";

    // On top of what `parent` holds; null means the layer of the screens.
    void showGUI(engine::Node* parent = nullptr);

    // Ends the actions of the screen and of its direct children; ticks rest until it is shown again.
    // With `cleanUp` the ticks and the components go too.
    void hideGUI(bool cleanUp = false);

    bool isShown() const { return shown; }
    bool isBuilt() const { return built; }

    // Lays the components out for the visible size: at every show, and after the size has changed.
    virtual void updateOrientationChanged() {}

protected:
    // Makes the components. Those of an earlier build are gone by then, so no pointer to one may be kept.
    virtual void initGUI() {}
    // Also runs when a screen that is not shown is told to hide.
    virtual void onHideGUI() {}

    // These two keep covering the screen by themselves, and need no layout.
    // A portrait picture, turned in landscape; not touchable.
    ZImage* addBackground(const std::string& file = kMenuBackground);
    // Darkens what lies below and takes its touches, which reach onTouchImage under that id.
    ZCellColor* addDimLayer(ComponentId imageId = {}, engine::Rgba color = theme::kDim);

private:
    bool built = false;
    bool shown = false;
    std::string builtLanguageCode;
};
