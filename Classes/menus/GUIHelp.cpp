/*
 * Lists five links, each as an icon with a caption and, below it, a coloured text that can be
 * tapped. addRow gives that text the link's id, by which onTouchLabel picks the platform call to
 * make. The rows are kept in a vector, so the layout follows their number and the order in which
 * initGUI adds them.
 */
#include "menus/GUIHelp.h"

#include <algorithm>

#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GameConst.h"

namespace {

enum class Link { FanPage = 2, Email, Version, MoreGames, Rules };

constexpr engine::Rgb kLinkColor{0, 181, 202};
constexpr float kCaptionScale = 0.7F;
constexpr float kAboveRows = 1.3F * GameConst::GUI_HELP_ABOVE_HEIGHT;
constexpr float kLargestPitch = 150;
constexpr float kMargin = 10;

void logTap(const char* action) {
    CrossPlatform::logGoogleAnalytics("Help", action, "", 0);
}

}  // namespace

void GUIHelp::initGUI() {
    addFrame(ZLocalizedString("LABEL_TITLE_HELP") + " " + ZLocalizedString("GAME_NAME"), theme::kTitleText);
    // Without this, a second build would append to the old rows and their number would make the
    // pitch too small.
    rows.clear();
    addRow("GUI/GUIHelp/IconHome.png", "LABEL_TITLE_FAN_PAGE", ZLocalizedString("LABEL_FAN_PAGE"),
           Link::FanPage);
    addRow("GUI/GUIHelp/IconEmail.png", "LABEL_TITLE_EMAIL", ZLocalizedString("LABEL_EMAIL"), Link::Email);
    addRow("GUI/GUIHelp/IconVersion.png", "LABEL_TITLE_VERSION", CrossPlatform::getAppVersion(),
           Link::Version);
    addRow("GUI/GUIHelp/IconGames.png", "LABEL_TITLE_GAMES", ZLocalizedString("LABEL_MORE_GAMES"),
           Link::MoreGames);
    // The same string is shown here and opened on a tap, so it has to be a complete link in each
    // language. The e-mail text likewise serves as the recipient.
    addRow("GUI/GUIHelp/IconRules.png", "LABEL_TITLE_RULES", ZLocalizedString("LINK_RULES"), Link::Rules);
}

void GUIHelp::addRow(const char* icon, const char* captionKey, const std::string& text, ComponentId link) {
    const Row row{addDecoration(icon), addCaption(captionKey), addLabel(text, link)};
    // Makes the icon's x its left edge, on which the position of the caption beside it relies.
    row.icon->setAnchor(engine::anchor::kLeft);
    row.caption->setScale(kCaptionScale);
    row.value->setColor(kLinkColor);
    row.value->touchable = true;
    rows.push_back(row);
}

void GUIHelp::updateOrientationChanged() {
    const engine::Size visible = ZUtility::getVisibleSize();
    titleBar.layOut(GameConst::GUI_HELP_ABOVE_HEIGHT);

    // On a tall screen the rows stay close together, and move down with a part of what that spares.
    const float room = visible.height - kAboveRows;
    // With a room of 1300 and five rows, widestPitch is 260 and pitch is 150. The rows then start
    // 1.5 * 110 = 165 lower and leave 385 free below. With a room of 600 the pitch is 120, nothing
    // is spared, and the rows start at the top.
    const float widestPitch = room / static_cast<float>(rows.size());
    const float pitch = std::min(widestPitch, kLargestPitch);
    float top = room - 1.5F * (widestPitch - pitch);

    for (const Row& row : rows) {
        // At a pitch of 150 the caption stands 25 below the row's top and the value 100 below it,
        // at most 100 high, so a value does not reach into the next row.
        const float captionY = top - pitch / 6;
        row.icon->setPosition(kMargin, captionY);
        row.caption->setPosition(2 * kMargin + row.icon->getWidth(), captionY);
        row.value->setPosition(visible.width / 2, captionY - pitch / 2);
        row.value->keepWithin({visible.width - 2 * kMargin, 2 * pitch / 3});
        top -= pitch;
    }
}

void GUIHelp::onTouchLabel(ZLabel* label, const engine::Touch&) {
    switch (label->id.as<Link>()) {
        case Link::FanPage:
            CrossPlatform::openFacebookFanpage(ZLocalizedString("LABEL_FAN_PAGE"),
                                               ZLocalizedString("FACEBOOK_FAN_PAGE_ID"));
            return logTap("Fanpage");
        case Link::Email:
            // The one link whose tap is not logged.
            return CrossPlatform::sendMail(
                ZLocalizedString("LABEL_EMAIL"),
                ZLocalizedString("EMAIL_SUBJECT", {{"@game", ZLocalizedString("GAME_NAME")}}), "");
        case Link::Version: CrossPlatform::rateApp(); return logTap("Version");
        case Link::MoreGames: CrossPlatform::showApps(); return logTap("More Games");
        case Link::Rules: CrossPlatform::openLink(ZLocalizedString("LINK_RULES")); return logTap("Rules");
    }
}
