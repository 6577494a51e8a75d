/*
 * Turns text and style into an artwork whenever a setting really changes, and hands that artwork
 * to the canvas when drawn. Layout also sets the content size, so size and picture stay in step.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/Canvas.h"
#include "engine/runtime/Engine.h"
#include "engine/text/TextArtwork.h"

namespace engine {

Label::Label() {
    setAnchor(anchor::kCenter);
}

Label::Label(const std::string& text, const std::string& fontFile) : Label() {
    // Stored directly, so that setting the font lays the text out just once. If the font fails to
    // load, the text is kept but not shown.
    labelText = text;
    setFont(fontFile);
}

bool Label::setFont(const std::string& file, float size) {
    auto font = Engine::get().getFonts().get(file, size);
    // The former font and layout stay in use.
    if (!font) return false;
    style.fontFile = file;
    change(style.font, font);
    return true;
}

void Label::setText(const std::string& text) {
    change(labelText, text);
}

void Label::setAlignment(TextAlign alignment) {
    change(style.alignment, alignment);
}

void Label::setMaxLineWidth(float width) {
    change(style.maxLineWidth, width);
}

int Label::getLineCount() const {
    return textArtwork ? textArtwork->getLineCount() : 0;
}

void Label::layOutText() {
    textArtwork =
        style.font && !labelText.empty()
            ? std::make_shared<TextArtwork>(labelText, style.font, style.alignment, style.maxLineWidth)
            : nullptr;
    // The virtual call lets a subclass follow the size of its text.
    setContentSize(textArtwork ? textArtwork->getTextSize() : Size{});
}

void Label::draw(Canvas& canvas) const {
    if (textArtwork) canvas.draw(textArtwork, textArtwork->getBounds());
}

}  // namespace engine
