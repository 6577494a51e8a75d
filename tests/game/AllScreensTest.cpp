// Every screen, in every language and both orientations. With ZELVANE_SHOTS naming a folder, a picture of
// each is left there to look at.

#include <cstdlib>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/Missing.h"
#include "engine/runtime/ScreenReader.h"
#include "framework/text/ZLanguageMgr.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/Messages.h"
#include "match/GUIBoard.h"
#include "match/GUIChat.h"
#include "match/GUIControl.h"
#include "match/GUIDebug.h"
#include "match/GUIEventDailyLogin.h"
#include "match/GUIHistory.h"
#include "match/GUIUpgradePawn.h"
#include "match/HistoryManager.h"
#include "menus/GUIAppearance.h"
#include "menus/GUIChangeName.h"
#include "menus/GUICreateRoom.h"
#include "menus/GUIFriends.h"
#include "menus/GUIHelp.h"
#include "menus/GUILanguage.h"
#include "menus/GUILobby.h"
#include "menus/GUIPortal.h"
#include "menus/GUISetting.h"
#include "menus/GUIShop.h"
#include "menus/GUITopup.h"
#include "tests/game/GameFixture.h"

namespace {

// The same player sits on both sides. As a watcher and as a player the controls differ, and only
// the player gets the countdown, so both ways are worth a visit.
void showMatch(bool asPlayer) {
    game().beginPractice();
    screens().board->showGUI(true);
    screens().control->showGUI("1234567890", 5400, 180, 900'000, game().myInfo.get(), game().myInfo.get());
    screens().control->setModeWatcher(!asPlayer);
    if (asPlayer) screens().control->setReadyState(ReadyState::ReadyCountdown);
}

// Each visit opens one screen over the portal, measures its texts, notes which screens are shown
// and hides them again. The test repeats the round for each language and size, and judges `seen`
// at the end.
class AllScreens : public GameFixture {
protected:
    void visitAll() {
        GUIManager& all = screens();
        // Nothing to open, as `visit` shows the portal before every screen.
        visit("portal", [] {});
        visit("lobby", [&] { all.lobby->showGUI(); });
        visit("createRoom", [&] { all.createRoom->showGUI(LobbyLevel::Master); });
        visit("changeName", [&] { all.changeName->showGUI(); });
        visit("shop", [] { game().gotoShop(); });
        visit("topup", [&] { all.topup->showGUI(); });
        visit("history", [&] { all.history->showGUI(); });
        visit("calendar", [&] { all.eventDailyLogin->showGUI(); });
        visit("help", [&] { all.help->showGUI(); });
        visit("setting", [&] { all.setting->showGUI(); });
        visit("language", [&] { all.language->showGUI(); });
        visit("appearance", [&] { all.appearance->showGUI(); });
        visit("friends", [&] {
            all.friends->showGUI();
            // The friends arrive while the screen is already open. Their names need Vietnamese and
            // Korean letters whatever the language is.
            device.step(1);
            game().onFacebookFriends({{"1", "Nguyễn Thị Hoa", "", 120'400}, {"2", "김민준", "", 75}});
        });
        visit("practice", [] { showMatch(false); });
        visit("match", [] { showMatch(true); });
        visit("chat", [&] { showMatch(true), all.chat->showGUI(); });
        visit("promotion", [&] { showMatch(false), all.upgradePawn->showGUI(true, true, {8, 0}, {9, 0}); });
        visit("message", [] {
            showConfirm(
                "TITLE_FAILED", "MESSAGE_NAME_TOO_LONG", [] {}, {}, [] {});
        });
        // The button can be pressed only once the debug screen is visible; `press` throws if
        // nothing shows that text.
        visit("developer", [&] { all.debug->showGUI(), press("Cheat"); });
    }

    // Filled across all rounds, so a screen counts if any visit showed it. The views point to the
    // names held by the screens' list, which must outlive them.
    std::set<std::string_view> seen;

private:
    template <typename Open>
    void visit(const std::string& name, Open open) {
        screens().portal->showGUI();
        open();
        // Time passes and loading ends before anything is measured, so that no half-opened screen
        // is judged.
        device.step(0.1);
        device.finishLoading();

        // The width decides the middle part: below 1000 the shop's label ends in "tall-shop",
        // otherwise in "wide-shop".
        const std::string label = fmt::format("{}-{}-{}", ZLanguageMgr::getInstance()->getCurLanguageCode(),
                                              device.getVisibleSize().width < 1000 ? "tall" : "wide", name);
        const engine::Rect screen = engine::Rect::of(device.getVisibleSize());
        for (const engine::ScreenElement& element : engine::visibleElements()) {
            const std::string text = element.node->getShownText();
            // The node's own size is taken through all its parents to the scene, so their scale
            // and position count.
            const engine::Rect box =
                element.node->getTransformToScene().apply(engine::Rect::of(element.node->getContentSize()));
            if (text.empty()) continue;
            // Only the left and right edges are checked, with less than one unit of tolerance: a
            // box that starts at -0.5 passes, one at -1 fails.
            EXPECT_TRUE(box.x > -1 && box.maxX() < screen.width + 1) << label << " cuts off " << text;
        }
        if (const char* shots = std::getenv("ZELVANE_SHOTS")) {
            engine::writePng(device.captureScreen(), std::filesystem::path(shots) / (label + ".png"));
        }

        // One visit may show several screens, such as the board and the controls of a match.
        // Hiding them all keeps them out of the next visit's texts and picture.
        for (const auto& [field, each] : screens().getScreens()) {
            if (!each->isShown()) continue;
            seen.insert(field);
            each->hideGUI();
        }
    }
};

TEST_F(AllScreens, OpenInEveryLanguageAndOrientationWithNothingMissingOrCutOff) {
    launch();
    // Done before the rounds, so that the calendar has its event and the history a game to list.
    screens().eventDailyLogin->initEvent();
    HistoryManager::getInstance()->addHistoryInfo(
        std::make_shared<HistoryInfo>("1800000000", 900'000, 1'800'000'000, GameResult::Lose));

    for (const LanguageId language : ZLanguageMgr::getListSupportedLanguage()) {
        ZLanguageMgr::getInstance()->setCurLanguage(language);
        for (const engine::PixelSize size : {engine::PixelSize{640, 1136}, {1136, 640}}) {
            device.resize(size);
            visitAll();
        }
    }
    // `seen` holds only names from this same list, so equal sizes mean that no screen was left
    // out.
    EXPECT_EQ(seen.size(), screens().getScreens().size());
    EXPECT_THAT(engine::missing::all(), testing::IsEmpty());
}

}  // namespace
