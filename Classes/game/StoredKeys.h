// The keys of the values that the manager stores.
#pragma once

namespace stored {

// For the device.
inline constexpr const char* kChessType = "ChessType";
// Saved values are found by the exact string, so changing one of these leaves whatever was stored
// under the old string unread.
inline constexpr const char* kAppearanceBoardId = "AppearanceBoardId";
inline constexpr const char* kAppearancePiecesId = "AppearancePiecesId";
// Set to true by ContainerPlayerInfo::unlockAvatar together with the payment. It carries no player
// id, so the unlocking holds for the device, whoever plays on it.
inline constexpr const char* kIsUnlockedAvatar = "IsUnlockedAvatar";
inline constexpr const char* kLoadedFacebookInfo = "LoadedFacebookInfo";
inline constexpr const char* kFacebookName = "FacebookName";
inline constexpr const char* kFacebookAvatar = "FacebookAvatar";
inline constexpr const char* kIsChangedName = "IsChangedName";
inline constexpr const char* kChangedName = "ChangedName";
inline constexpr const char* kIsChangedAvatar = "IsChangedAvatar";
inline constexpr const char* kChangedAvatar = "ChangedAvatar";
inline constexpr const char* kCanMigrate = "CanMigrate";

// For one player: these follow the player's id.
inline constexpr const char* kUserName = "UserName";
// With the player's id in front, the balances of two players on one device stay apart.
inline constexpr const char* kUserMoney = "UserMoney";
inline constexpr const char* kUserExp = "UserExp";
inline constexpr const char* kUserAvatar = "UserAvatar";
inline constexpr const char* kFirstLogin = "FirstLogin";
inline constexpr const char* kTimeDailyBonus = "TimeDailyBonus";
inline constexpr const char* kTimeEnterBackground = "TimeEnterBackground";
inline constexpr const char* kLastBetMoney = "LastBetMoney";
inline constexpr const char* kLastBetExp = "LastBetExp";

}  // namespace stored
