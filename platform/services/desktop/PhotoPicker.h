// Asks for a picture to be dropped on the window, and answers through the bridge with its portrait.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "base/MainThread.h"
#include "services/desktop/Sheets.h"

namespace desktop {

class PhotoPicker {
public:
    explicit PhotoPicker(Sheets& sheets) : sheets(sheets) {}

    void pick();

private:
    void read(const std::string& file);
    void finish(const std::optional<std::string>& portrait);

    Sheets& sheets;
    Lifetime attempt;  // Renewed when the sheet closes, so that a photo still being read is dropped.
    std::string chosen;
    std::future<void> reading;
};

}  // namespace desktop
