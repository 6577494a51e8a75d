// A text on a coloured rectangle. The text shrinks as far as it must to stay inside, whatever its language.
#pragma once

#include <memory>
#include <string>

#include "framework/widgets/RoundedRectangle.h"
#include "framework/widgets/Theme.h"
#include "framework/widgets/ZImage.h"
#include "framework/widgets/ZLabel.h"

class ZButtonLabel : public ZImage {
public:
    // With a radius of 0 the background is a plain rectangle without an outline.
    static std::shared_ptr<ZButtonLabel> create(const std::string& text, engine::Size size,
                                                engine::Rgba fillColor, float radius = kAutomaticRadius,
                                                float borderWidth = RoundedRectangle::kUsualBorderWidth,
                                                engine::Rgba borderColor = RoundedRectangle::kBorderLikeFill,
                                                int segments = RoundedRectangle::kUsualSegments);
    static std::shared_ptr<ZButtonLabel> create(const std::string& text, engine::Size size,
                                                const ButtonStyle& style);

    ZButtonLabel(const std::string& text, engine::Size size, engine::Rgba fillColor,
                 const std::shared_ptr<RectangleColorInterface>& background);

    engine::Size getSizeBg() const { return size; }
    // Also stops the button's actions and sets its scale to 1.
    void updateSize(engine::Size value);

    engine::Rgba getFillColor() const { return fillColor; }
    void updateColor(engine::Rgba color);

    ZLabel* getLabel() const { return label; }
    void setTex(const std::string& text) { label->setText(text); }
    // Longer lines wrap.
    void setLabelWidth(float width) { label->setMaxLineWidth(width); }
    void setLabelColor(engine::Rgb color) { label->setColor(color); }

    // Goes to the background and the label alike.
    void setOpacity(std::uint8_t opacity) override;
    // Gives the background the alpha of its fill colour again.
    void refreshCellOpacity() { background->setOpacity(fillColor.a); }

private:
    engine::Rgba fillColor;
    engine::Size size;
    ZLabel* label = nullptr;
    RectangleColorInterface* background = nullptr;
};

// The two buttons that end a dialog: of one size, a little apart, either side of the screen's middle.
void placeSideBySide(ZButtonLabel& left, ZButtonLabel& right, engine::Size size, float y);
