#include "services/desktop/Sheets.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/Engine.h"
#include "engine/scene/Polygon.h"
#include "services/desktop/Card.h"

using namespace engine;

namespace desktop {
namespace {

constexpr Rgba kVeil{0, 0, 0, 175};
constexpr float kPortraitWidth = 570;
constexpr float kLandscapeWidth = 780;
constexpr float kScreenMargin = 30;
constexpr float kPressedScale = 0.95F;
// A player who reaches for a card that closes by itself may click a moment after it has gone.
constexpr float kLateInputSeconds = 0.4F;

// Takes the input that comes just after a sheet closed by itself, which was meant for that sheet.
class LateInputCatcher : public Node {
public:
    LateInputCatcher() {
        setTouchEnabled(true);
        setKeyEnabled(true);
        runAction(actions::sequence(
            {actions::delay(kLateInputSeconds), actions::call([this] { removeFromParent(); })}));
    }

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
    bool onWheel(Vec2 /*scenePoint*/, Vec2 /*notches*/) override { return true; }
    bool onKeyPressed(Key /*key*/) override { return true; }
};

}  // namespace

// The veil over the game, with the card on it.
class Sheet : public Polygon {
public:
    Sheet(SheetContent wanted, const GameFacts& game, Sheets& owner)
        : content(std::move(wanted)), game(game), owner(owner) {
        setTouchEnabled(true);
        setKeyEnabled(true);
        layOut();
        if (closesByItself()) {
            runAction(actions::sequence(
                {actions::delay(kGlanceSeconds), actions::call([this] { closeByItself(); })}));
        }
    }

    bool onTouchBegan(const Touch& touch) override {
        pressed = card->buttonAt(touch.location);
        if (pressed) pressed->node->setScale(kPressedScale);
        return true;
    }

    void onTouchEnded(const Touch& touch) override {
        const std::optional<Card::Button> released = release();
        if (closesByItself()) return close(true);
        if (released && released->node->covers(touch.location)) close(released->confirms);
    }

    void onTouchCancelled(const Touch& /*touch*/) override { release(); }
    bool onWheel(Vec2 /*scenePoint*/, Vec2 /*notches*/) override { return true; }
    void onVisibleSizeChanged() override { layOut(); }

    bool onKeyPressed(Key key) override {
        if (key == Key::Back) close(false);
        return true;
    }

private:
    bool closesByItself() const { return content.buttons == SheetContent::Buttons::None; }

    void close(bool confirmed) {
        if (getParent()) owner.close(confirmed);
    }

    void closeByItself() {
        if (!getParent()) return;
        Engine::get().getOverlay().addChild(std::make_shared<LateInputCatcher>());
        owner.close(true);
    }

    std::optional<Card::Button> release() {
        if (pressed) pressed->node->setScale(1);
        return std::exchange(pressed, std::nullopt);
    }

    void layOut() {
        const Size screen = Engine::get().getVisibleSize();
        setContentSize(screen);
        setShape({{0, 0}, {screen.width, 0}, {screen.width, screen.height}, {0, screen.height}}, kVeil);

        release();
        removeAllChildren();
        const Rect room = Rect::of(screen).grown(-kScreenMargin);
        card = emplaceChild<Card>(content, game,
                                  room.width >= kLandscapeWidth ? kLandscapeWidth : kPortraitWidth);
        card->setScale(std::min({1.0F, room.width / card->getWidth(), room.height / card->getHeight()}));
        card->setPosition(screen.center());
    }

    SheetContent content;
    const GameFacts& game;
    Sheets& owner;
    Card* card = nullptr;
    std::optional<Card::Button> pressed;
};

Sheets::~Sheets() {
    if (shown && Engine::find()) removeShown();
}

void Sheets::show(Request request) {
    requests.push_back(std::move(request));
    if (!shown) showFirst();
}

void Sheets::close(bool confirmed) {
    assert(shown);
    const Request closed = std::move(requests.front());
    requests.pop_front();
    removeShown();
    if (!requests.empty()) showFirst();
    if (closed.onClosed) closed.onClosed(confirmed);
}

void Sheets::showFirst() {
    shown = std::make_shared<Sheet>(requests.front().content, game, *this);
    Engine::get().getOverlay().addChild(shown);
    Engine::get().setFileDropHandler(requests.front().onFileDropped);
}

void Sheets::removeShown() {
    std::exchange(shown, nullptr)->removeFromParent();
    Engine::get().setFileDropHandler({});
}

}  // namespace desktop
