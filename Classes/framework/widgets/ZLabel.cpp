/*
 * Makes labels with a bitmap font and keeps them scaled to a box. Once keepWithin has stored the
 * bounds, each new content size passes through setContentSize and is fitted again; without bounds
 * the scale is left alone.
 */
#include "framework/widgets/ZLabel.h"

#include "framework/util/ZUtility.h"

std::shared_ptr<ZLabel> ZLabel::createWithBMFont(const std::string& text, const std::string& fontFile,
                                                 engine::TextAlign alignment, float maxLineWidth) {
    auto label = std::make_shared<ZLabel>(alignment);
    if (!label->setFont(fontFile)) return nullptr;
    label->setMaxLineWidth(maxLineWidth);
    label->setText(text);
    return label;
}

void ZLabel::keepWithin(engine::Size box, bool enlarge) {
    bounds = box;
    mayEnlarge = enlarge;
    refit();
}

void ZLabel::setContentSize(engine::Size size) {
    Label::setContentSize(size);
    refit();
}

void ZLabel::refit() {
    if (bounds) ZUtility::fitRec(this, bounds->width, bounds->height, mayEnlarge);
}
