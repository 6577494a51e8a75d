// Layout numbers in design units, colours, and the keys of a player's published properties.
#pragma once

#include <string>

#include "framework/widgets/Theme.h"
#include "game/GameTypes.h"

namespace GameConst {

// Four columns by two rows make eight cells.
inline constexpr int EVENT_DAILY_LOGIN_COLUMN = 4;
inline constexpr int EVENT_DAILY_LOGIN_ROW = 2;
// Each screen has its own numbers, even where they are equal: changing this 60 leaves the shop's
// title as it is.
inline constexpr int GUI_LOBBY_TITLE_HEIGHT = 60;
inline constexpr int GUI_LOBBY_ABOVE_HEIGHT = 60;
inline constexpr int GUI_LOBBY_BOTTOM_HEIGHT = 120;
inline constexpr int GUI_LOBBY_TAB_HEIGHT = 60;
inline constexpr int GUI_LOBBY_CELL_HEIGHT = 65;
inline constexpr int GUI_LOBBY_BOX_SEARCH_DISTANCE = 80;
inline constexpr int GUI_LOBBY_BOX_SEARCH_FONT_SIZE = 48;
inline constexpr int GUI_SHOP_TITLE_HEIGHT = 60;
inline constexpr int GUI_SHOP_BOTTOM_HEIGHT = 150;
inline constexpr int GUI_SHOP_ABOVE_HEIGHT = 100;
inline constexpr int GUI_SHOP_CELL_HEIGHT = 80;
inline constexpr int GUI_LANGUAGE_ABOVE_HEIGHT = 100;
inline constexpr int GUI_LANGUAGE_CELL_HEIGHT = 140;
// Zero, as for friends, where the lobby has 120 and the shop 150: these two lists set no height
// aside at the bottom.
inline constexpr int GUI_LANGUAGE_BOTTOM_HEIGHT = 0;
inline constexpr int GUI_FRIENDS_TITLE_HEIGHT = 80;
inline constexpr int GUI_FRIENDS_ABOVE_HEIGHT = 100;
inline constexpr int GUI_FRIENDS_CELL_HEIGHT = 140;
inline constexpr int GUI_FRIENDS_BOTTOM_HEIGHT = 0;
inline constexpr int GUI_PORTAL_BOTTOM_HEIGHT = 150;
inline constexpr int GUI_EVENT_DAILY_LOGIN_ABOVE_HEIGHT = 100;
inline constexpr int MIN_CTN_USER_SIZE = 175;
inline constexpr int GUI_MESSAGE_BTN_HEIGHT = 70;
inline constexpr int GUI_CHAT_BTN_HEIGHT = 70;
inline constexpr int GUI_CHAT_BOX_CHAT_HEIGHT = 70;
inline constexpr int GUI_CHAT_BOX_FONT_SIZE = 60;
inline constexpr int GUI_HELP_ABOVE_HEIGHT = 100;
// The control panel lowers this when its buttons do not fit.
inline int GUI_CONTROL_BTN_SIZE = 50;

// A fixed colour, unlike the five after it, which take their values from the theme and change with
// it.
inline constexpr engine::Rgb COLOR_MONEY{254, 246, 107};
inline constexpr engine::Rgb COLOR_TITLE_TEXT = theme::kTitleText;
inline constexpr engine::Rgb COLOR_BTN_TEXT = theme::kButtonText;
inline constexpr engine::Rgba COLOR_BTN = theme::kButton;
inline constexpr engine::Rgba COLOR_STRONG = theme::kStrong;
inline constexpr engine::Rgba COLOR_WEAK = theme::kWeak;
// The two suggestions share one yellow and differ in opacity: alpha 100 of 255 is about 39
// percent, and 200 about 78.
inline constexpr engine::Rgba COLOR_SUGGEST_MOVE{255, 255, 0, 100};
inline constexpr engine::Rgba COLOR_SUGGEST_ATTACK{255, 255, 0, 200};
// The same pair of opacities in cyan, with the fainter one for the previous position.
inline constexpr engine::Rgba COLOR_PREVIOUS_POSITION{52, 221, 221, 100};
inline constexpr engine::Rgba COLOR_CURRENT_POSITION{52, 221, 221, 200};
// The yellow of the suggestions, with an alpha halfway between theirs.
inline constexpr engine::Rgba COLOR_SELECT{255, 255, 0, 150};
inline constexpr engine::Rgba COLOR_CHECK{255, 0, 0, 255};
// Equal to the colour of a check, but named apart so that either can change alone.
inline constexpr engine::Rgba COLOR_FORBIDEN{255, 0, 0, 255};

// Devices find each other's properties by these exact strings, so a changed one is not found by a
// device that still uses the old.
inline constexpr const char* KEY_PLAYER_GAME_VERSION = "PlayerGameVersion";
inline constexpr const char* KEY_PLAYER_LANGUAGE = "PlayerLanguage";
inline constexpr const char* KEY_PLAYER_AVATAR = "PlayerAvatar";
inline constexpr const char* KEY_PLAYER_EXP = "PlayerExp";
inline constexpr const char* KEY_PLAYER_MONEY = "PlayerMoney";
inline constexpr const char* KEY_PLAYER_NAME = "PlayerName";
inline constexpr const char* KEY_PLAYER_RETURN = "PlayerReturn";

// Empty for a level that does not exist.
std::string getLobbyName(LobbyLevel level);

}  // namespace GameConst
