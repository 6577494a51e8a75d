// A node that shows UTF-8 text in its colour, sharp at any scale. Its anchor is its centre.
// Its content size is that of the text: as wide as the longest line and a line height for each
// line, or zero when there is no text.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/Alignment.h"

namespace engine {

class Font;
class TextArtwork;

class Label : public Node {
public:
    // Shows nothing until it has a font.
    Label();
    Label(const std::string& text, const std::string& fontFile);

    // False, and no change, when the font cannot be loaded. For `size` see FontCache::get.
    bool setFont(const std::string& file, float size = 0);
    const Font* getFont() const { return style.font.get(); }
    const std::string& getFontFile() const { return style.fontFile; }

    const std::string& getText() const { return labelText; }
    void setText(const std::string& text);

    // How the lines sit in the content; left at first.
    TextAlign getAlignment() const { return style.alignment; }
    void setAlignment(TextAlign alignment);

    // Longer lines wrap: at blanks, between Chinese characters, and inside a word that fits no line.
    // With 0, the default, lines end only at line breaks.
    float getMaxLineWidth() const { return style.maxLineWidth; }
    void setMaxLineWidth(float width);

    int getLineCount() const;

    std::string getShownText() const override { return labelText; }
    void draw(Canvas& canvas) const override;

private:
    struct Style {
        std::string fontFile;
        std::shared_ptr<const Font> font;
        TextAlign alignment = TextAlign::Left;
        float maxLineWidth = 0;
    };

    // Setting what is there already must not cause a repaint.
    template <typename T>
    void change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        layOutText();
    }

    void layOutText();

    std::string labelText;
    Style style;
    std::shared_ptr<const TextArtwork> textArtwork;
};

}  // namespace engine
