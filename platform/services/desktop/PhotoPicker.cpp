/*
 * Asks for a photo on a sheet and reports the result to the game. A dropped file is decoded on
 * another thread, then finish closes the sheet, and the closing does the reporting. Cancelling
 * takes the same last step, with an empty picture.
 */
#include "services/desktop/PhotoPicker.h"

#include "services/JNIConnection.h"
#include "services/desktop/Portrait.h"

namespace desktop {

void PhotoPicker::pick() {
    const auto report = [this](bool confirmed) {
        // Ends the attempt, so that a photo still being decoded cannot close a later sheet.
        attempt.renew();
        main_thread::post([picture = std::exchange(chosen, ""), confirmed] {
            JNIConnection::uploadImageComplete(picture, confirmed);
        });
    };
    sheets.show({.content = {.titleKey = "SANDBOX_PHOTO_TITLE",
                             .textKey = "SANDBOX_PHOTO_TEXT",
                             .quote = "\nPNG  ·  JPEG\n ",  // A slip large enough to aim at.
                             .buttons = SheetContent::Buttons::Cancel,
                             .isSandbox = false},
                 .onClosed = report,
                 .onFileDropped = [this](const std::string& file) { read(file); }});
}

// A large photo takes many frames to decode. Of several files dropped at once, the first counts.
void PhotoPicker::read(const std::string& file) {
    const auto done = attempt.guard([this](const std::optional<std::string>& portrait) { finish(portrait); });
    // Dropping the future of a running task would block this thread until it ends. The new task
    // therefore takes the earlier one along and waits for it, so photos are decoded in turn.
    reading = std::async(std::launch::async, [file, done, earlier = std::move(reading)] {
        if (earlier.valid()) earlier.wait();
        main_thread::post([done, portrait = portraitFromPhoto(file)] { done(portrait); });
    });
}

void PhotoPicker::finish(const std::optional<std::string>& portrait) {
    // The picture must be in place before the sheet closes, because `report` takes it from there.
    // An unreadable photo closes the sheet as unconfirmed.
    chosen = portrait.value_or("");
    sheets.close(portrait.has_value());
}

}  // namespace desktop
