// One line of text that the player can edit, on a nine-slice background. Its anchor is its centre.
// A tap starts the editing; Return, Back, a touch elsewhere or leaving the scene ends it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/NineSlice.h"
#include "engine/scene/Node.h"

namespace engine {

class EditBox;
class Font;
class Label;
class Polygon;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    // After the player's changes, and not after setText.
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    // The Return key, and nothing else; the editing has ended by then.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

class EditBox : public Node {
public:
    // Numeric takes the digits 0 to 9 only.
    enum class InputMode { SingleLine, Numeric };

    // Without a background the box is blank. Text shows once there is a font.
    explicit EditBox(Size size = {}, std::shared_ptr<NineSlice> background = nullptr);

    void setBackground(std::shared_ptr<NineSlice> background);
    void setContentSize(Size size) override;

    // The delegate must outlive the box, or be replaced first.
    void setDelegate(EditBoxDelegate* value) { delegate = value; }

    std::string getText() const;
    void setText(std::string_view value);
    // `size` is the height of the line in design units.
    void setFont(const std::string& file, float size);
    // White at first.
    void setTextColor(Rgb color);

    // Shown while there is no text; grey at first, and shrunk if it is wider than the box.
    const std::string& getPlaceholder() const;
    void setPlaceholder(const std::string& value);
    void setPlaceholderFont(const std::string& file, float size);
    void setPlaceholderColor(Rgb color);

    // In characters; what the player types or pastes beyond it is dropped.
    void setMaxLength(std::size_t characters) { maxLength = characters; }
    void setInputMode(InputMode value) { inputMode = value; }

    bool isEditing() const { return editing; }
    void beginEditing();
    void endEditing();

    // The keyboard, as the engine delivers it to the box that is being edited. A composition is what
    // an input method shows at the caret before the player has settled on it.
    void insertText(std::string_view typed);
    void setComposition(std::string_view value);
    void pressKey(Key key);

    // The text, or else the placeholder.
    std::string getShownText() const override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

private:
    void changeText(std::size_t from, std::size_t to, std::u32string_view replacement);
    void layOutContents();
    void placeCaret(const Font& font);
    std::size_t caretIndexAt(Vec2 scenePoint) const;

    std::u32string characters;
    std::u32string composition;
    std::size_t caretIndex = 0;
    std::size_t maxLength = std::u32string::npos;
    InputMode inputMode = InputMode::SingleLine;
    bool editing = false;
    EditBoxDelegate* delegate = nullptr;

    NineSlice* backdrop = nullptr;
    Node* field = nullptr;
    Label* textLabel = nullptr;
    Label* placeholderLabel = nullptr;
    Polygon* caret = nullptr;
    Polygon* underline = nullptr;
};

}  // namespace engine
