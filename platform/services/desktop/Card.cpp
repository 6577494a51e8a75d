/*
 * Builds a whole sheet in the constructor as a tree of child nodes. The parts come first, from top
 * to bottom, and stackParts then gives the card its height and the parts their places. Frame and
 * badge must follow, since they need that size and would otherwise be stacked as parts themselves.
 * Buttons are listed as they are made, and buttonAt searches that list.
 */
#include "services/desktop/Card.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/Label.h"
#include "engine/scene/Polygon.h"

using namespace engine;

namespace desktop {
namespace {

constexpr Rgba kLacquer{36, 20, 18};
constexpr Rgba kLighterLacquer{60, 35, 29};
constexpr Rgba kWood{150, 100, 54};
constexpr Rgba kCinnabar{168, 42, 32};
constexpr Rgba kGold{228, 186, 106};
constexpr Rgba kIvory{244, 235, 214};
constexpr Rgba kShadow{0, 0, 0, 90};

constexpr float kSideMargin = 40;
constexpr float kTopMargin = 48;
constexpr float kBottomMargin = 38;
constexpr float kGap = 22;
constexpr float kPadding = 18;
constexpr float kFrameWidth = 7;
constexpr float kCardRadius = 26;
constexpr float kPartRadius = 12;
constexpr float kEdgeWidth = 2;

constexpr float kTitleLine = 56;
constexpr float kTextLine = 37;
constexpr float kButtonLine = 42;
constexpr float kRowHeight = 50;
constexpr float kRowGap = 5;
constexpr float kCountdownHeight = 8;
constexpr Size kButtonSize{214, 76};
constexpr Size kBadgeSize{190, 46};

// Four quarter circles of nine points each run counter-clockwise from the right edge, and the
// straight sides come from joining them. The radius may be at most half the shorter side, or the
// arc centres pass each other. At exactly half, as with the countdown bar's 8 / 2 = 4, the ends
// become half circles.
std::vector<Vec2> roundedOutline(Size size, float radius) {
    constexpr int kSteps = 8;
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    const float right = size.width - radius;
    const float top = size.height - radius;
    std::vector<Vec2> points;
    float start = 0;
    for (const Vec2 centre :
         {Vec2{right, top}, Vec2{radius, top}, Vec2{radius, radius}, Vec2{right, radius}}) {
        for (int step = 0; step <= kSteps; ++step) {
            const float angle = start + kQuarterTurn * step / kSteps;
            points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        start += kQuarterTurn;
    }
    return points;
}

void shapePlate(Polygon& plate, Size size, float radius, Rgba fill, float edgeWidth = 0, Rgba edge = {}) {
    plate.setShape(roundedOutline(size, radius), fill, edgeWidth, edge);
    plate.setContentSize(size);
    plate.setAnchor(anchor::kCenter);
}

template <typename... Looks>
Polygon* addPlate(Node& parent, Size size, Looks... looks) {
    auto* plate = parent.emplaceChild<Polygon>();
    shapePlate(*plate, size, looks...);
    return plate;
}

// A plain node for several things that are stacked as one.
Node* addGroup(Node& parent, Size size) {
    auto* group = parent.emplaceChild<Node>();
    group->setContentSize(size);
    return group;
}

// Never enlarges: text 600 wide in a space of 300 gets the scale 0.5, while shorter text keeps its
// size.
void shrinkTo(Node& node, float width) {
    if (node.getWidth() > width) node.setScale(width / node.getContentSize().width);
}

}  // namespace

// Title and text are keys to look up, while the quote is shown as it stands. A width of 680 leaves
// 680 - 2 * 40 = 600 for the parts.
Card::Card(const SheetContent& content, const GameFacts& game, float width)
    : fontFile(game.fontFile()), innerWidth(width - 2 * kSideMargin) {
    addTitle(game.text(content.titleKey));
    addWrapped(*this, game.text(content.textKey), innerWidth, kIvory.rgb());
    if (!content.quote.empty()) addQuote(content.quote);
    if (!content.rows.empty()) addRows(content.rows);
    addButtons(content.buttons, game);
    stackParts();

    addFrame();
    if (content.isSandbox) addBadge(game.text("SANDBOX_BADGE"));
    setAnchor(anchor::kCenter);
}

std::optional<Card::Button> Card::buttonAt(Vec2 scenePoint) const {
    for (const Button& button : buttons) {
        if (button.node->covers(scenePoint)) return button;
    }
    return std::nullopt;
}

// Centring needs a parent that already has its size. For the card's own parts and the quote the
// position is provisional, and is set again once sizes are known.
Label* Card::addLabel(Node& parent, const std::string& text, float lineHeight, Rgb color) {
    auto* label = parent.emplaceChild<Label>();
    label->setFont(fontFile, lineHeight);
    label->setAlignment(TextAlign::Center);
    label->setColor(color);
    label->setText(text);
    label->setPosition(parent.getContentSize().center());
    return label;
}

Label* Card::addWrapped(Node& parent, const std::string& text, float maxWidth, Rgb color) {
    Label* label = addLabel(parent, text, kTextLine, color);
    label->setMaxLineWidth(maxWidth);
    return label;
}

void Card::addTitle(const std::string& text) {
    shrinkTo(*addLabel(*this, text, kTitleLine, kGold.rgb()), innerWidth);
}

// The slip's height depends on how the text wraps, so the label comes first: text 74 high makes a
// slip of 74 + 2 * 18 = 110.
void Card::addQuote(const std::string& text) {
    auto* slip = emplaceChild<Polygon>();
    Label* label = addWrapped(*slip, text, innerWidth - 2 * kPadding, kLacquer.rgb());
    shapePlate(*slip, {innerWidth, label->getHeight() + 2 * kPadding}, kPartRadius, kIvory);
    label->setPosition(slip->getContentSize().center());
}

void Card::addRows(const std::vector<SheetContent::Row>& rows) {
    const float pitch = kRowHeight + kRowGap;
    // Three rows make 3 * 55 - 5 = 160, without a gap after the last. Their centres lie at 135, 80
    // and 25, so the lowest plate ends at 0.
    Node* table = addGroup(*this, {innerWidth, pitch * static_cast<float>(rows.size()) - kRowGap});
    float y = table->getHeight() - kRowHeight / 2;
    for (const SheetContent::Row& row : rows) {
        Node* plate = addPlate(*table, {innerWidth, kRowHeight}, kPartRadius,
                               row.isHighlighted ? kIvory : kLighterLacquer);
        plate->setPosition(innerWidth / 2, y);
        y -= pitch;

        // The value comes first because the label gets what it leaves: with 600 inside and a value
        // 120 wide, 600 - 120 - 3 * 18 = 426. The three paddings are left, right and between.
        Label* value = addLabel(*plate, row.value, kTextLine, (row.isHighlighted ? kCinnabar : kGold).rgb());
        value->setAnchor(anchor::kRight);
        value->setPosition(innerWidth - kPadding, kRowHeight / 2);
        Label* label = addLabel(*plate, row.label, kTextLine, (row.isHighlighted ? kLacquer : kIvory).rgb());
        label->setAnchor(anchor::kLeft);
        label->setPosition(kPadding, kRowHeight / 2);
        shrinkTo(*label, innerWidth - value->getWidth() - 3 * kPadding);
    }
}

void Card::addButtons(SheetContent::Buttons kind, const GameFacts& game) {
    using Buttons = SheetContent::Buttons;
    if (kind == Buttons::None) return addCountdown();

    Node& bar = *addGroup(*this, {innerWidth, kButtonSize.height});
    // Two buttons sit (214 + 22) / 2 = 118 to either side of the middle, which leaves 22 between
    // them. Confirm passes both tests below; a single button stays in the middle.
    const float offset = kind == Buttons::Confirm ? (kButtonSize.width + kGap) / 2 : 0;
    if (kind != Buttons::Cancel) addButton(bar, game.text("LABEL_OK"), true, innerWidth / 2 - offset);
    if (kind != Buttons::Acknowledge)
        addButton(bar, game.text("LABEL_CANCEL"), false, innerWidth / 2 + offset);
}

void Card::addButton(Node& bar, const std::string& text, bool confirms, float x) {
    Node* plate = addPlate(bar, kButtonSize, kPartRadius, confirms ? kCinnabar : kLighterLacquer, kEdgeWidth,
                           confirms ? kGold : kWood);
    plate->setPosition(x, kButtonSize.height / 2);
    shrinkTo(*addLabel(*plate, text, kButtonLine, kIvory.rgb()), kButtonSize.width - 2 * kPadding);
    buttons.push_back({plate, confirms});
}

// The bar narrows towards its middle, where its anchor is, until nothing is left. It only shows
// the time and does not close the sheet.
void Card::addCountdown() {
    addPlate(*this, {innerWidth, kCountdownHeight}, kCountdownHeight / 2, kGold)
        ->runAction(
            actions::tween(kGlanceSeconds, [](Node& bar, float progress) { bar.setScaleX(1 - progress); }));
}

// Every child so far is a part; the first goes to the top.
void Card::stackParts() {
    // The loop adds one gap too many, so one is taken off here. Parts 56, 37 and 76 high give 64 +
    // 78 + 59 + 98 = 299. Counting down from 299 - 48 = 251, the last part ends at 38, the bottom
    // margin.
    float height = kTopMargin + kBottomMargin - kGap;
    for (const NodePtr& part : getChildren()) height += part->getHeight() + kGap;
    setContentSize({innerWidth + 2 * kSideMargin, height});

    float y = height - kTopMargin;
    for (const NodePtr& part : getChildren()) {
        part->setAnchor(anchor::kCenter);
        part->setPosition(getWidth() / 2, y - part->getHeight() / 2);
        y -= part->getHeight() + kGap;
    }
}

void Card::addFrame() {
    constexpr float kInlayInset = 12;
    constexpr std::uint8_t kInlayAlpha = 90;
    const Rect whole = Rect::of(getContentSize());
    Node* shadow = addPlate(*this, whole.grown(kFrameWidth).size(), kCardRadius + kFrameWidth, kShadow);
    Node* board = addPlate(*this, whole.size(), kCardRadius, kLacquer, kFrameWidth, kWood);
    Node* inlay = addPlate(*this, whole.grown(-kInlayInset).size(), kCardRadius - kInlayInset, kLacquer,
                           kEdgeWidth, withAlpha(kGold.rgb(), kInlayAlpha));
    for (Node* layer : {shadow, board, inlay}) {
        layer->setPosition(whole.center() - Vec2{0, layer == shadow ? kFrameWidth : 0});
        // The layers are added after the parts but must lie behind them. They share one z-order,
        // so among themselves they rely on the order in which they were added.
        layer->setZOrder(-1);
    }
}

void Card::addBadge(const std::string& text) {
    Node* badge = addPlate(*this, kBadgeSize, kBadgeSize.height / 2, kCinnabar, kEdgeWidth, kGold);
    // Centred on the top edge, the badge stands out by 46 / 2 = 23 and leaves 48 - 23 = 25 above
    // the title.
    badge->setPosition(getWidth() / 2, getHeight());
    shrinkTo(*addLabel(*badge, text, kTextLine, kIvory.rgb()), kBadgeSize.width - 2 * kPadding);
}

}  // namespace desktop
