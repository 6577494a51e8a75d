#include "framework/widgets/ZCellColor.h"

#include "framework/util/ZUtility.h"

std::shared_ptr<ZCellColor> ZCellColor::create(engine::Size size, engine::Rgba color, bool usePoint) {
    return std::make_shared<ZCellColor>(size, color, usePoint);
}

ZCellColor::ZCellColor(engine::Size size, engine::Rgba color, bool usePoint) {
    // Without its picture the cell must still have a size, or a dialog would let touches through.
    setContentSize({1, 1});
    if (usePoint) {
        initWithName("GUI/GUIBoard/Point.png");
        ZUtility::fitRec(this, size.width, size.height, true);
    } else {
        initWithName("WhiteBlank1x1.png");
        updateSize(size);
    }
    updateColor(color);
}

void ZCellColor::updateSize(engine::Size size) {
    setWidth(size.width);
    setHeight(size.height);
}

void ZCellColor::updateColor(engine::Rgba color) {
    setColor(color.rgb());
    RectangleNode::setOpacity(color.a);
}
