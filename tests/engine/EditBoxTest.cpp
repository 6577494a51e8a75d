/*
 * Drives an EditBox through the headless device: keys, taps and compositions go in, and the
 * fixture, which is also the delegate, writes what it hears into a journal. Tests then compare the
 * journal, the box's text and what is on the screen. The box reacts to typing only while it is
 * being edited, so the tests press it first.
 */
#include <gmock/gmock.h>

#include "engine/controls/EditBox.h"
#include "engine/runtime/ScreenReader.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class EditBoxTest : public EngineFixture, public EditBoxDelegate {
protected:
    void editBoxEditingDidBegin(EditBox* /*box*/) override { journal.emplace_back("begin"); }
    void editBoxEditingDidEnd(EditBox* /*box*/) override { journal.emplace_back("end"); }
    void editBoxTextChanged(EditBox* /*box*/, const std::string& text) override { journal.push_back(text); }
    void editBoxReturn(EditBox* /*box*/) override { journal.emplace_back("return"); }

    EditBox* makeBox(const std::string& placeholder, float y) {
        auto* made = show<EditBox>(Size{300, 60});
        made->setPosition(150, y);
        made->setFont("fonts/UVNButLong1.ttf", 48);
        made->setPlaceholder(placeholder);
        made->setDelegate(this);
        return made;
    }

    // Initialised before box, so the journal exists by the time makeBox registers the fixture as
    // delegate.
    Journal journal;
    EditBox* box = makeBox("Name", 500);
};

TEST_F(EditBoxTest, TheDelegateHearsOfATapTypingAndReturn) {
    device.typeText("lost");
    ASSERT_TRUE(press("Name"));
    // Backspace in an empty box changes nothing, so the journal has no entry for it.
    device.pressKey(Key::Backspace);
    device.typeText("Việt");
    device.pressKey(Key::Return);
    device.typeText("lost");

    EXPECT_THAT(journal, ElementsAre("begin", "Việt", "end", "return"));
    EXPECT_THAT(visibleTexts(), ElementsAre("Việt"));
}

TEST_F(EditBoxTest, TheCaretMovesByCharactersAndToATap) {
    box->setText("象棋ab");
    press("象棋ab");
    // With the caret at the end, Right has nowhere to go and two Lefts stop before "a". Backspace
    // then takes 棋 and Delete takes "a", leaving the caret between 象 and "b".
    for (const Key key : {Key::Right, Key::Left, Key::Left, Key::Backspace, Key::Delete})
        device.pressKey(key);
    device.typeText("-");
    EXPECT_EQ(box->getText(), "象-b");

    // The tap lands just after 象, so the text becomes "象+-b" before Home and Delete remove 象.
    device.tap({42, 500});
    device.typeText("+");
    device.pressKey(Key::Home);
    device.pressKey(Key::Delete);
    EXPECT_EQ(box->getText(), "+-b");
}

TEST_F(EditBoxTest, PastedTextIsFilteredAndCutToTheLimit) {
    box->setMaxLength(4);
    press("Name");
    // The line break is dropped before the limit applies. The limit counts characters, not bytes:
    // я, б, 象 and 棋 fill it, so 五 and the later "x" are refused.
    device.typeText("я\r\nб象棋五");
    device.typeText("x");
    EXPECT_EQ(box->getText(), "яб象棋");

    box->setText("");
    box->setInputMode(EditBox::InputMode::Numeric);
    device.typeText("room 1-2 345");
    EXPECT_EQ(box->getText(), "1234");
}

TEST_F(EditBoxTest, ACompositionIsShownButIsNoPartOfTheTextUntilItIsSettled) {
    press("Name");
    device.handle(event::Composition{"xiang"});
    // During a composition Return does not end the editing, so no "end" or "return" is journalled.
    device.pressKey(Key::Return);
    EXPECT_THAT(visibleTexts(), ElementsAre("xiang"));
    EXPECT_EQ(box->getText(), "");

    device.typeText("象");
    EXPECT_THAT(visibleTexts(), ElementsAre("象"));
    EXPECT_THAT(journal, ElementsAre("begin", "象"));
}

TEST_F(EditBoxTest, OtherWaysOfLeavingEndTheEditingWithoutAReturn) {
    makeBox("Other", 300)->setDelegate(nullptr);
    // Still listens for keys, so a Back that the box let through would show up as "screen key".
    show<Probe>("screen", journal)->setTouchEnabled(false);
    // Removing the box has to come last, because each round starts by pressing it.
    const std::function<void()> ways[] = {[&] { device.pressKey(Key::Back); },
                                          [&] {
                                              device.tap({600, 50});
                                          },
                                          [&] { press("Other"); }, [&] { box->removeFromParent(); }};
    for (const auto& leave : ways) {
        journal.clear();
        press("Name");
        leave();
        device.typeText("x");
        EXPECT_THAT(journal, ElementsAre("begin", "end"));
    }
}

TEST_F(EditBoxTest, ALongTextSlidesToKeepTheCaretInsideTheBox) {
    press("Name");
    // Spaces leave no ink, so a white pixel can only be the caret, looked for 13.5 from either
    // edge of the 300 wide box.
    device.typeText(std::string(60, ' '));
    EXPECT_EQ(colorAt({286.5F, 500}), kWhite);
    device.pressKey(Key::Home);
    EXPECT_EQ(colorAt({13.5F, 500}), kWhite);
}

}  // namespace
}  // namespace engine
