// The one modal box for waits, notices and confirmations. A new message replaces the one on screen,
// callbacks and all. game/Messages.h has the short ways to show one.
#pragma once

#include <functional>
#include <string>

#include "framework/widgets/ZBaseGUI.h"

enum class MessageType {
    Waiting = 0,  // A spinner and no buttons; gives up the connection when it lasts too long.
    Notice = 1,   // OK.
    Confirm = 2,  // OK and Cancel.
};

class GUIMessage : public ZBaseGUI {
public:
    using Callback = std::function<void()>;

    // The Option button is there exactly when it has a callback.
    void showGUI(const std::string& title, const std::string& text, MessageType type, Callback ok = {},
                 Callback cancel = {}, Callback option = {});

    // That of the last message, also after the box was hidden.
    MessageType getMessageType() const { return messageType; }
    // Counts the messages from 1, so that a caller can tell whether its own is still the one on screen.
    int getSerial() const { return serial; }

    // Puts a picture in place of the OK button's face until the box is hidden; an empty name takes it off.
    void setBtnOkImage(const std::string& name);

    void updateOrientationChanged() override;

private:
    enum class Button { Ok = 1, Cancel, Option, Background };

    void initGUI() override;
    void onHideGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

    void setTitle(const std::string& title);
    void setMessage(const std::string& text);
    void rotateImageWaiting();
    void updateTime(float dt);
    void fitScreen();
    void placeButtons(float y);

    ZCellColor* background = nullptr;
    ZCellColor* band = nullptr;  // Keeps the texts of the screen below from showing through the message.
    ZLabel* titleLabel = nullptr;
    ZLabel* messageLabel = nullptr;
    ZButtonLabel* btnOk = nullptr;
    ZButtonLabel* btnCancel = nullptr;
    ZButtonLabel* btnOption = nullptr;
    ZImage* imgWaiting = nullptr;

    std::string message;
    MessageType messageType = MessageType::Notice;
    int serial = 0;
    Callback okCallback;
    Callback cancelCallback;
    Callback optionCallback;
    float waitTime = 0;
};
