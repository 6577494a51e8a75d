// The text of the widget set.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Label.h"
#include "framework/widgets/ComponentId.h"

class ZLabel : public engine::Label {
public:
    using Label::Label;
    ZLabel() = default;
    explicit ZLabel(engine::TextAlign alignment) { setAlignment(alignment); }

    // Null when the font cannot be loaded. With a line width of 0, lines end only at line breaks.
    static std::shared_ptr<ZLabel> createWithBMFont(const std::string& text, const std::string& fontFile,
                                                    engine::TextAlign alignment = engine::TextAlign::Left,
                                                    float maxLineWidth = 0);

    ComponentId id;
    bool touchable = false;

    // Scales the label to fit the box, now and after every change of its text or font.
    void keepWithin(engine::Size box, bool enlarge = false);

    void realeaseLabe() { removeFromParent(); }

    void setContentSize(engine::Size size) override;

private:
    void refit();

    std::optional<engine::Size> bounds;
    bool mayEnlarge = false;
};
