/*
 * Fills and hides the one message box that the screens share. The show functions differ in the
 * type and the callbacks they pass on; checkFunds leads to showShortfall, which builds on
 * showConfirm.
 */
#include "game/Messages.h"

#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "match/GUIMessage.h"

void showWaiting(const MessageText& title, const MessageText& text) {
    screens().message->showGUI(title.text, text.text, MessageType::Waiting);
}

void showNotice(const MessageText& title, const MessageText& text, MessageCallback ok) {
    screens().message->showGUI(title.text, text.text, MessageType::Notice, std::move(ok));
}

void showConfirm(const MessageText& title, const MessageText& text, MessageCallback ok,
                 MessageCallback cancel, MessageCallback option) {
    screens().message->showGUI(title.text, text.text, MessageType::Confirm, std::move(ok), std::move(cancel),
                               std::move(option));
}

void showShortfall(const MessageText& title, std::int64_t needed) {
    showConfirm(title, ZLocalizedString("MESSAGE_NOT_ENOUGH_MONEY", {{"@num", needed}}),
                [] { game().gotoShop(); });
}

bool checkFunds(const MessageText& title, std::int64_t needed) {
    // Having exactly the needed amount is enough.
    if (game().myInfo->money >= needed) return true;
    showShortfall(title, needed);
    return false;
}

void hideMessage() {
    if (screens().message->isShown()) screens().message->hideGUI(false);
}

void hideWaiting() {
    // The type alone does not tell whether the box is up; hideMessage checks that before it hides
    // anything.
    if (screens().message->getMessageType() == MessageType::Waiting) hideMessage();
}
