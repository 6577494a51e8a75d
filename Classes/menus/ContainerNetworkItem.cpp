/*
 * Builds a row of network tiles and reports the chosen index to a callback. A touch finds the tile
 * under it, whose id is its index, and selection recolours the tiles before the callback runs. The
 * static lookups turn an index into the names and codes of the same table.
 */
#include "menus/ContainerNetworkItem.h"

#include <array>
#include <utility>

#include "framework/util/ZUtility.h"

namespace {

constexpr const char* kUnknown = "Unknown";

// Entries that leave out the second code keep the default, so VCoin has "Unknown" there.
struct Network {
    const char* name = kUnknown;
    const char* code = kUnknown;  // Also names the tile's picture.
    const char* secondCode = kUnknown;
};

constexpr std::array<Network, 7> kNetworks{{
    {"Viettel", "viettel", "VIETTEL"},
    {"Mobifone", "mobifone", "VMS"},
    {"Vinaphone", "vinaphone", "VNP"},
    {"Gate", "gate", "GATE"},
    {"VCoin", "vcoin"},
    {"Zing", "zing"},
    {"VietnamMobile", "vnmobile"},
}};

// Only the first networks can be chosen.
constexpr int kTileCount = 4;
constexpr int kTilesInView = 3;
constexpr float kTileGap = 5;

// Negative and too large indexes both give an entry of defaults, so callers need no range check.
Network networkAt(int index) {
    return index >= 0 && index < std::ssize(kNetworks) ? kNetworks[index] : Network{};
}

}  // namespace

ContainerNetworkItem::ContainerNetworkItem(engine::Size stripSize, std::function<void(int)> onSelected)
    : onSelected(std::move(onSelected)) {
    // A strip 300 wide gives a pitch of 100, tiles of 95 and a row of 400, with tile centres at
    // 50, 150, 250 and 350.
    const float pitch = stripSize.width / kTilesInView;
    const engine::Size tileSize{pitch - kTileGap, stripSize.height};
    Node::setContentSize({kTileCount * pitch, stripSize.height});

    for (int index = 0; index < kTileCount; ++index) {
        ZCellColor* tile = addImage(ZCellColor::create(tileSize, theme::kStrong));
        tile->id = index;
        tile->setPosition((static_cast<float>(index) + 0.5F) * pitch, stripSize.height / 2);
        tiles.push_back(tile);

        ZImage* picture = addDecoration("GUI/GUITopup/" + getNetworkTypeByIndex(index) + ".png");
        ZUtility::fitRec(picture, tileSize.width - kTileGap, tileSize.height - kTileGap);
        picture->setPosition(tile->getPosition());
    }
    // Comes after the loop because it colours the tiles. It also runs the callback while the
    // constructor is still at work, so the callback cannot count on its owner already holding this
    // object.
    setSelectedIndex(0);
}

// Calls the callback even when the index has not changed. The callback must not be empty, since
// calling an empty std::function throws.
void ContainerNetworkItem::setSelectedIndex(int index) {
    selectedIndex = index;
    for (ZCellColor* tile : tiles) tile->updateColor(tile->id == index ? theme::kWeak : theme::kStrong);
    onSelected(index);
}

std::string ContainerNetworkItem::getNetworkNameByIndex(int index) {
    return networkAt(index).name;
}

std::string ContainerNetworkItem::getNetworkTypeByIndex(int index) {
    return networkAt(index).code;
}

std::string ContainerNetworkItem::getNetworkTypeByIndexNganLuong(int index) {
    return networkAt(index).secondCode;
}

bool ContainerNetworkItem::onTouchBegan(const engine::Touch& touch) {
    if (const ZImage* tile = isVisible() ? getImageAt(touch.location) : nullptr) {
        playClick();
        setSelectedIndex(tile->id.value());
    }
    return false;
}
