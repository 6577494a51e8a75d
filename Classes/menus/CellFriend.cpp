/*
 * Fills a ranking row with rank, name and score, and lays the friend's picture over a column whose
 * text is left empty. The picture is not one of the column labels, so it is fitted and moved here
 * whenever the row's size is updated.
 */
#include "menus/CellFriend.h"

#include "framework/util/ZUtility.h"
#include "game/GameManager.h"

namespace {

// Positions in kColumns, which must change along with it.
constexpr std::size_t kAvatarColumn = 1;
constexpr std::size_t kNameColumn = 2;
constexpr int kLongestName = 18;
constexpr float kAvatarMargin = 8;

constexpr engine::Rgba kOwnWeak{243, 239, 224, 100};
constexpr engine::Rgba kOwnStrong{33, 124, 126, 100};

}  // namespace

CellFriend::CellFriend() : ZColumnCell(kColumns), avatar(emplaceChild<ZImage>()) {}

void CellFriend::updateInfo(const FriendFBInfo& info) {
    columns.setTexts({ZUtility::standardizeNumber(info.rank), "",
                      ZUtility::standardizeString(info.name, kLongestName, true),
                      ZUtility::standardizeNumber(info.score)});

    // A reused row must not show its last friend's face while this one's is on its way.
    avatar->initWithName(ZImage::kDefaultAvatar);
    avatar->initWithAvatar(info.pictureUrl, avatar->targetSize);

    // Both colours are set in either case, so a reused row does not keep the own-row look.
    const bool isOwn = info.id == game().myInfo->id;
    columns.setColors(isOwn ? kOwnWeak : theme::kWeak, isOwn ? kOwnStrong : theme::kStrong);
}

void CellFriend::updateSize() {
    ZColumnCell::updateSize();
    columns[kNameColumn]->setLabelWidth(columns[kNameColumn]->getSizeBg().width);

    const engine::Rect box = columns[kAvatarColumn]->getBoundingBox().grown(-kAvatarMargin);
    avatar->fitInto(box.size());
    avatar->setPosition(box.center());
}
