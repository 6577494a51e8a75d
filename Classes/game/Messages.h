// The usual ways of putting something in the message box.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "framework/text/ZLocalizedString.h"

// A literal is a key and is looked up; a std::string is a finished text.
struct MessageText {
    MessageText(const char* key) : text(ZLocalizedString(key)) {}
    MessageText(std::string finished) : text(std::move(finished)) {}

    std::string text;
};

using MessageCallback = std::function<void()>;

void showWaiting(const MessageText& title, const MessageText& text);
void showNotice(const MessageText& title, const MessageText& text, MessageCallback ok = {});
void showConfirm(const MessageText& title, const MessageText& text, MessageCallback ok,
                 MessageCallback cancel = {}, MessageCallback option = {});
// Says how many coins are needed and offers the way to the shop.
void showShortfall(const MessageText& title, std::int64_t needed);
// True when the local player has that many coins; otherwise it shows the shortfall.
bool checkFunds(const MessageText& title, std::int64_t needed);
void hideMessage();
// Takes down the message only while it is a wait.
void hideWaiting();
