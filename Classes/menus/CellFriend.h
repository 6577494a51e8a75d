// A row of the friends' ranking. The local player's own stands out by its colours.
#pragma once

#include <array>

#include "framework/widgets/ZColumns.h"
#include "menus/FriendFBInfo.h"

class CellFriend : public ZColumnCell {
public:
    // The ids of the headers that sort the list.
    enum class Header { Rank = 1, Name = 3, Score = 4 };

    static constexpr std::array<Column, 4> kColumns{{
        {"LABEL_RANK", 0.13F, Header::Rank},
        {"LABEL_AVATAR", 0.22F},
        {"LABEL_NAME", 0.35F, Header::Name},
        {"LABEL_EXP", 0.30F, Header::Score},
    }};

    CellFriend();

    void updateInfo(const FriendFBInfo& info);

private:
    void updateSize() override;

    ZImage* avatar;
};
