// The looks of a sheet: a lacquered card in a wooden frame, as tall as its content needs.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "services/desktop/GameFacts.h"
#include "services/desktop/SheetContent.h"

namespace engine {
class Label;
}

namespace desktop {

class Card : public engine::Node {
public:
    struct Button {
        engine::Node* node;
        bool confirms;
    };

    Card(const SheetContent& content, const GameFacts& game, float width);

    std::optional<Button> buttonAt(engine::Vec2 scenePoint) const;

private:
    engine::Label* addLabel(engine::Node& parent, const std::string& text, float lineHeight,
                            engine::Rgb color);
    engine::Label* addWrapped(engine::Node& parent, const std::string& text, float maxWidth,
                              engine::Rgb color);
    void addTitle(const std::string& text);
    void addQuote(const std::string& text);
    void addRows(const std::vector<SheetContent::Row>& rows);
    void addButtons(SheetContent::Buttons kind, const GameFacts& game);
    void addButton(engine::Node& bar, const std::string& text, bool confirms, float x);
    void addCountdown();
    void stackParts();
    void addFrame();
    void addBadge(const std::string& text);

    std::string fontFile;
    float innerWidth;
    std::vector<Button> buttons;
};

// How long a sheet without buttons stays.
inline constexpr float kGlanceSeconds = 2;

}  // namespace desktop
