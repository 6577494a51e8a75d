/*
 * Shows and edits one line of text, held as code points with a caret index. Touches and keys
 * change that state, and typed or deleted text passes through changeText, which tells the
 * delegate. After a change, layOutContents rebuilds the label from the text and any composition,
 * and placeCaret slides the label inside the clipped field to keep the caret in view. The caret
 * index must stay within the text, since the layout inserts the composition there.
 */
#include "engine/controls/EditBox.h"

#include "engine/Utf8.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Stage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Polygon.h"

namespace engine {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 3;
constexpr float kCaretHeightInEms = 1.1F;
constexpr float kCaretPeriod = 1;
constexpr Rgb kPlaceholderGrey{166, 166, 166};

// The box answers for its text, so that a reader of the screen finds it once.
class InnerLabel : public Label {
public:
    InnerLabel() { setAnchor(anchor::kLeft); }
    std::string getShownText() const override { return {}; }
};

void drawBar(Polygon& polygon, const Rect& bar) {
    polygon.setShape({bar.origin(), {bar.maxX(), bar.y}, {bar.maxX(), bar.maxY()}, {bar.x, bar.maxY()}},
                     withAlpha(kWhite, kOpaque));
}

bool accepts(EditBox::InputMode mode, char32_t code) {
    if (mode == EditBox::InputMode::Numeric) return code >= U'0' && code <= U'9';
    // Control characters are refused, so a pasted line break or tab cannot get into the single
    // line.
    return code >= U' ' && (code < 0x7F || code > 0x9F);
}

}  // namespace

EditBox::EditBox(Size size, std::shared_ptr<NineSlice> background) : field(emplaceChild<Node>()) {
    setAnchor(anchor::kCenter);
    setTouchEnabled(true);
    field->setClipping(true);
    placeholderLabel = field->emplaceChild<InnerLabel>();
    placeholderLabel->setColor(kPlaceholderGrey);
    textLabel = field->emplaceChild<InnerLabel>();
    caret = field->emplaceChild<Polygon>();
    underline = field->emplaceChild<Polygon>();
    // Sets the size alone; setBackground below then lays everything out, once all the parts exist.
    Node::setContentSize(size);
    setBackground(std::move(background));
}

void EditBox::setBackground(std::shared_ptr<NineSlice> background) {
    if (backdrop != nullptr) backdrop->removeFromParent();
    // The tree keeps the backdrop alive; this raw pointer must be read before the move below
    // empties `background`.
    backdrop = background.get();
    if (backdrop != nullptr) {
        backdrop->setZOrder(-1);
        addChild(std::move(background));
    }
    EditBox::setContentSize(getContentSize());
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    if (backdrop != nullptr) {
        backdrop->setContentSize(size);
        backdrop->setAnchor(anchor::kCenter);
        backdrop->setPosition(size.center());
    }
    field->setPosition(kPadding, 0);
    field->setContentSize({std::max(size.width - 2 * kPadding, 0.0F), size.height});
    layOutContents();
}

std::string EditBox::getText() const {
    return utf8::encode(characters);
}

void EditBox::setText(std::string_view value) {
    // Neither the length limit nor the input mode applies here, and the delegate is not told.
    characters = utf8::decode(value);
    composition.clear();
    caretIndex = characters.size();
    layOutContents();
}

void EditBox::setFont(const std::string& file, float size) {
    textLabel->setFont(file, size);
    // The placeholder takes the text's font if it has none yet, and keeps it when the text's font
    // changes later.
    if (placeholderLabel->getFont() == nullptr) placeholderLabel->setFont(file, size);
    layOutContents();
}

void EditBox::setTextColor(Rgb color) {
    for (Node* part : std::initializer_list<Node*>{textLabel, caret, underline}) part->setColor(color);
}

const std::string& EditBox::getPlaceholder() const {
    return placeholderLabel->getText();
}

void EditBox::setPlaceholder(const std::string& value) {
    placeholderLabel->setText(value);
    layOutContents();
}

void EditBox::setPlaceholderFont(const std::string& file, float size) {
    placeholderLabel->setFont(file, size);
    layOutContents();
}

void EditBox::setPlaceholderColor(Rgb color) {
    placeholderLabel->setColor(color);
}

std::string EditBox::getShownText() const {
    return textLabel->getText().empty() ? getPlaceholder() : textLabel->getText();
}

// ---- Editing

void EditBox::beginEditing() {
    // A box already being edited returns here, so the delegate hears of one beginning per editing.
    if (editing || !isInScene()) return;
    const auto self = std::static_pointer_cast<EditBox>(shared_from_this());
    Engine::get().getStage().setFocus(self);
    editing = true;
    layOutContents();
    if (delegate != nullptr) delegate->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!editing) return;
    // Cleared before the delegate is called, so a nested endEditing returns at once. An unfinished
    // composition is dropped, not inserted.
    editing = false;
    composition.clear();
    layOutContents();
    if (delegate != nullptr) delegate->editBoxEditingDidEnd(this);
}

void EditBox::insertText(std::string_view typed) {
    std::u32string accepted = utf8::decode(typed);
    std::erase_if(accepted, [this](char32_t code) { return !accepts(inputMode, code); });
    // The inner min keeps the subtraction from wrapping: with 12 characters from setText and a
    // limit of 10, the room is 0.
    const std::size_t room = maxLength - std::min(characters.size(), maxLength);
    composition.clear();
    changeText(caretIndex, caretIndex, std::u32string_view(accepted).substr(0, room));
}

void EditBox::setComposition(std::string_view value) {
    composition = utf8::decode(value);
    layOutContents();
}

void EditBox::pressKey(Key key) {
    // While an input method is composing, the keys are its own.
    if (!composition.empty()) return;
    // Both ends are clamped, so Backspace at the start asks for changeText(0, 0, {}), which
    // changes nothing and does not notify.
    const std::size_t before = caretIndex - std::min<std::size_t>(caretIndex, 1);
    const std::size_t after = std::min(caretIndex + 1, characters.size());
    switch (key) {
        case Key::Back: return endEditing();
        case Key::Return:
            endEditing();
            if (delegate != nullptr) delegate->editBoxReturn(this);
            return;
        case Key::Backspace: return changeText(before, caretIndex, {});
        case Key::Delete: return changeText(caretIndex, after, {});
        case Key::Left: caretIndex = before; break;
        case Key::Right: caretIndex = after; break;
        case Key::Home: caretIndex = 0; break;
        case Key::End: caretIndex = characters.size(); break;
    }
    layOutContents();
}

void EditBox::changeText(std::size_t from, std::size_t to, std::u32string_view replacement) {
    characters.replace(from, to - from, replacement);
    caretIndex = from + replacement.size();
    layOutContents();
    const bool hasChanged = from != to || !replacement.empty();
    // Comes last, when text, caret and layout agree, because the delegate may call back into the
    // box.
    if (hasChanged && delegate != nullptr) delegate->editBoxTextChanged(this, getText());
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return isVisibleInTree() && covers(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!covers(touch.location)) return;
    // The first tap goes to the end of the text, ready to add to it; later ones place the caret.
    if (composition.empty()) caretIndex = editing ? caretIndexAt(touch.location) : characters.size();
    // Needed when already editing, since beginEditing then returns without a layout.
    layOutContents();
    beginEditing();
}

void EditBox::onExit() {
    endEditing();
}

// ---- Layout

void EditBox::layOutContents() {
    const Size room = field->getContentSize();
    // The composition is spliced into a copy, so getText leaves it out.
    textLabel->setText(utf8::encode(std::u32string(characters).insert(caretIndex, composition)));
    // While editing, the old slide is kept as the starting point for placeCaret; otherwise the
    // text shows from its start.
    textLabel->setPosition(editing ? textLabel->getPosition().x : 0, room.height / 2);

    const float placeholderWidth = placeholderLabel->getContentSize().width;
    // A placeholder 200 wide in a room of 150 is scaled to 0.75; an empty one has width 0 and
    // escapes the division.
    placeholderLabel->setScale(placeholderWidth > room.width ? room.width / placeholderWidth : 1);
    placeholderLabel->setPosition(0, room.height / 2);
    placeholderLabel->setVisible(textLabel->getText().empty());

    caret->stopAllActions();
    // A box that is not being edited keeps these shapes empty, which hides the caret and the
    // underline.
    caret->clearShape();
    underline->clearShape();
    if (editing && textLabel->getFont() != nullptr) placeCaret(*textLabel->getFont());
}

void EditBox::placeCaret(const Font& font) {
    const Size room = field->getContentSize();
    const float composed = font.measure(composition);
    const float caretX = font.measure(std::u32string_view(characters).substr(0, caretIndex)) + composed;

    // A long text slides as little as keeps the caret in view, and leaves no gap at its end.
    const float lastX = room.width - kCaretWidth;
    const float leftmost = std::min(lastX - textLabel->getContentSize().width, 0.0F);
    // In a room of 100, lastX is 97. A text 150 wide with the caret at its end gives min(0, 97 -
    // 150), a slide of -53; moving the caret back to 20 then gives -20, which puts it at the left
    // edge.
    const float slide = std::min(std::max({textLabel->getPosition().x, leftmost, -caretX}), lastX - caretX);
    textLabel->setPosition(slide, room.height / 2);

    const float height = font.getEmSize() * kCaretHeightInEms;
    const Vec2 foot{slide + caretX, (room.height - height) / 2};
    drawBar(*caret, {foot.x, foot.y, kCaretWidth, height});
    drawBar(*underline, {foot.x - composed, foot.y - kCaretWidth, composed, kCaretWidth});
    caret->runAction(actions::forever(actions::blink(kCaretPeriod, 1)));
}

std::size_t EditBox::caretIndexAt(Vec2 scenePoint) const {
    const Font* font = textLabel->getFont();
    if (font == nullptr) return characters.size();
    float x = textLabel->toLocal(scenePoint).x;
    std::size_t index = 0;
    for (; index < characters.size(); ++index) {
        const float advance = font->getGlyph(characters[index]).advance;
        // A tap goes to the nearer side of a character. With advances of 10, x = 14 passes the
        // first, leaves 4, and stops at index 1.
        if (x < advance / 2) break;
        x -= advance;
    }
    return index;
}

}  // namespace engine
