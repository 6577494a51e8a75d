/*
 * Builds a panel of three captioned text boxes and, on OK, writes what they hold into the local
 * player's record. commit takes all three at once, so a box left empty counts too: as zero for a
 * number, as an empty name for the name.
 */
#include "match/GUICheat.h"

#include <cstdlib>

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GameManager.h"

namespace {

constexpr engine::Size kBoxSize{350, 70};
constexpr float kFontSize = 60;
constexpr float kButtonHeight = 70;
constexpr float kRowPitch = 90;
constexpr float kGap = 10;

std::int64_t numberIn(const ZTextBox& box) {
    // Reads the leading number and ignores the rest: "12abc" gives 12, and text without one gives
    // 0. Values out of range end at the nearest limit of the type.
    return std::strtoll(box.getText().c_str(), nullptr, 10);
}

}  // namespace

GUICheat::Field GUICheat::addField(const char* caption, const char* placeholder) {
    const Field field{addLabel(caption, {}, "fonts/ButLong_60.fnt"),
                      addStandardTextBox(kBoxSize, placeholder, kFontSize)};
    field.caption->setColor(engine::kYellow);
    // Anchored on the right, so captions of different lengths all end at the same x, next to their
    // boxes.
    field.caption->setAnchor(engine::anchor::kRight);
    return field;
}

void GUICheat::initGUI() {
    background = addDimLayer(Button::Background);
    money = addField("Money: ", "Cheat Money");
    exp = addField("Exp: ", "Cheat Exp");
    name = addField("Name: ", "Cheat Name");
    okButton = addButton(ZLocalizedString("LABEL_OK"), Button::Ok, {{0, 255, 255, 100}, engine::kWhite, 0});
    cancelButton =
        addButton(ZLocalizedString("LABEL_CANCEL"), Button::Cancel, {{255, 0, 0, 100}, engine::kWhite, 0});
}

void GUICheat::updateOrientationChanged() {
    const engine::Size visible = ZUtility::getVisibleSize();
    const engine::Vec2 middle = visible.center();
    placeSideBySide(*okButton, *cancelButton, {visible.width / 4, kButtonHeight}, middle.y);

    // With the middle at 500 the captions end at 350, and the boxes run from 360 to 710, centred
    // at 535.
    const float captionRight = middle.x - 150;
    float y = middle.y;
    // From the bottom row up: y starts at the buttons and grows by a row before each field, which
    // leaves the name on top.
    for (const Field& field : {exp, money, name}) {
        y += kRowPitch;
        field.caption->keepWithin({captionRight - kGap, kBoxSize.height});
        field.caption->setPosition(captionRight, y);
        field.box->setPosition(captionRight + kGap + kBoxSize.width / 2, y);
    }
}

void GUICheat::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    switch (image->id.as<Button>()) {
        case Button::Ok: commit(); return hideGUI(false);
        case Button::Cancel: return hideGUI(false);
        case Button::Background: return;
    }
}

void GUICheat::commit() const {
    // Needs `myInfo` to be set. The record is changed in place, and complete before it is passed
    // on.
    PlayerInfo& info = *game().myInfo;
    info.money = numberIn(*money.box);
    info.exp = numberIn(*exp.box);
    info.name = name.box->getText();
    game().updateMyPlayerInfo(game().myInfo);
}
