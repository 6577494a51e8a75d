// What the appearance screen leaves in memory.

#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "menus/GUIAppearance.h"
#include "tests/game/GameFixture.h"

namespace {

using Appearance = GameFixture;

TEST_F(Appearance, OnlyTheChosenLookOutlivesTheScreen) {
    launch();
    press("BtnSetting.png");
    press("Board0.jpg");
    press("Board3.jpg");
    press("WhiteQueen_2.png");

    // Leaving by any way but the back button stores nothing, and keeps the selection for the next visit.
    screens().hideAllGUI();
    EXPECT_EQ(game().getAppearanceBoardId(), 0);
    screens().appearance->showGUI();

    std::vector<std::weak_ptr<const engine::Texture>> seen;
    for (int id = 0; id < 5; ++id) {
        for (const std::string& file :
             {GameUtility::getBoardImageName(id), GameUtility::getPiecesPackName(id) + ".pvr.ccz"}) {
            seen.push_back(device.getTextures().find(file));
            ASSERT_FALSE(seen.back().expired()) << file;
        }
    }
    device.captureScreen();  // Drawing must not hold on to them either.
    press("Back.png");
    device.captureScreen();

    std::vector<std::string> kept;
    for (const auto& each : seen) {
        if (const auto texture = each.lock()) kept.push_back(texture->getName());
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"PackContent/Pieces_2.pvr.ccz", "GUI/GUIBoard/Board3.jpg"}));
}

}  // namespace
