/*
 * Makes text-entry boxes on a nine-slice background, which is handed in, loaded from a file, or
 * the standard yellow one. The file constructor and init share makeBackground, so an empty name
 * means the same to both.
 */
#include "framework/widgets/ZTextBox.h"

#include "framework/text/ZLanguageMgr.h"

using engine::NineSlice;

namespace {

constexpr const char* kStandardBackground = "GUI/GUILobby/SearchBox.png";
// Only this inner part stretches with the box; the margins around it keep their shape.
constexpr engine::Rect kStretchedPart{10, 10, 200, 20};

std::shared_ptr<NineSlice> makeBackground(const std::string& file) {
    return file.empty() ? std::make_shared<NineSlice>() : std::make_shared<NineSlice>(file);
}

}  // namespace

ZTextBox::ZTextBox(float width, float height, const std::string& backgroundFile)
    : ZTextBox(width, height, makeBackground(backgroundFile)) {}

ZTextBox::ZTextBox(float width, float height, std::shared_ptr<NineSlice> background)
    : EditBox({width, height}, std::move(background)) {}

std::shared_ptr<ZTextBox> ZTextBox::createStandard(engine::Size size, const std::string& placeholder,
                                                   float fontSize) {
    auto background = std::make_shared<NineSlice>(kStandardBackground, kStretchedPart);
    // The colour is set before the box takes the pointer over below.
    background->setColor(engine::kYellow);

    auto box = std::make_shared<ZTextBox>(size.width, size.height, std::move(background));
    box->setFont(ZLanguageMgr::FONT_TTF, fontSize);
    box->setPlaceholderFont(ZLanguageMgr::FONT_TTF, kStandardFontSize);
    box->setPlaceholder(placeholder);
    box->setMaxLength(kStandardMaxLength);
    return box;
}

void ZTextBox::init(float width, float height, const std::string& backgroundFile) {
    // Gives a default-constructed box what the other constructors take as arguments.
    setBackground(makeBackground(backgroundFile));
    setContentSize({width, height});
    setPlaceholderColor(engine::kWhite);
}
