// What one sheet says and offers. Its parts appear in this order, and an empty one is left out.
#pragma once

#include <string>
#include <vector>

namespace desktop {

struct SheetContent {
    struct Row {
        std::string label;
        std::string value{};
        bool isHighlighted = false;
    };

    enum class Buttons {
        Confirm,  // OK and Cancel.
        Acknowledge,
        Cancel,
        None,  // A tap anywhere closes the sheet, and so do two seconds.
    };

    std::string titleKey;
    std::string textKey;
    std::string quote{};  // On an ivory slip.
    std::vector<Row> rows{};
    Buttons buttons = Buttons::Confirm;
    bool isSandbox = true;  // It stands in for an outside service, and says so.
};

}  // namespace desktop
