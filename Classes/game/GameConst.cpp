/*
 * Finds the localized name of a lobby level by its text key.
 */
#include "game/GameConst.h"

#include "framework/text/ZLocalizedString.h"

std::string GameConst::getLobbyName(LobbyLevel level) {
    switch (level) {
        case LobbyLevel::Beginner: return ZLocalizedString("LABEL_BEGINNER");
        case LobbyLevel::Expert: return ZLocalizedString("LABEL_EXPERT");
        case LobbyLevel::Master: return ZLocalizedString("LABEL_MASTER");
    }
    // Reached only by a value outside the enumeration.
    return {};
}
