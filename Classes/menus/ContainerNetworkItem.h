// The picker of a scratch card's network: a row of tiles, wider than the strip that scrolls it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/widgets/ZContainer.h"

class ContainerNetworkItem : public ZContainer {
public:
    // `onSelected` hears every selection, the first one included.
    ContainerNetworkItem(engine::Size stripSize, std::function<void(int index)> onSelected);

    int getSelectedIndex() const { return selectedIndex; }
    void setSelectedIndex(int index);

    // Each is "Unknown" where there is none.
    static std::string getNetworkNameByIndex(int index);
    static std::string getNetworkTypeByIndex(int index);
    static std::string getNetworkTypeByIndexNganLuong(int index);

    // Selects at touch-down and never claims the touch, so that the strip scrolls with it.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    std::function<void(int)> onSelected;
    std::vector<ZCellColor*> tiles;
    int selectedIndex = 0;
};
