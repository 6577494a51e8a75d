/*
 * Scales a node for a moment, or lets a label rise and fade in the effect layer. The coin variants
 * only build a signed text and a place, then end in flyText, whose label takes itself out of the
 * layer as the last step of its sequence. The layer is looked up on each call, so ZLayerMgr::build
 * must have run before a text flies or the effects are cleared.
 */
#include "framework/widgets/ZEffectMgr.h"

#include <cstdlib>

#include "framework/text/ZLanguageMgr.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/PlateLabel.h"
#include "framework/widgets/ZLayerMgr.h"

using namespace engine::actions;

namespace {

constexpr float kScaleSeconds = 0.1F;
constexpr float kSmaller = 0.8F;
constexpr float kBubble = 1.17F;
constexpr float kLarger = 1.25F;

constexpr float kFlyingScale = 0.8F;
constexpr float kRiseSeconds = 3;
constexpr float kFadeSeconds = 0.5F;
constexpr engine::Vec2 kRise{0, 60};
constexpr engine::Vec2 kCoinsFromCenter{0, 150};

ZLayer* effectLayer() {
    return ZLayerMgr::getInstance()->getLayer(ZLayerMgr::kEffectLayer);
}

// Stopping everything first keeps a second scale from building on a half-finished one. It also
// ends moves and fades that the node was running.
void runAlone(engine::Node* node, const engine::Action& effect) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(effect, ZEffectMgr::kScaleTag);
}

}  // namespace

ZEffectMgr* ZEffectMgr::getInstance() {
    static ZEffectMgr instance;
    return &instance;
}

void ZEffectMgr::scaleSmaller(engine::Node* node) {
    if (node) node->runAction(scaleBy(kScaleSeconds, kSmaller), kScaleTag);
}

void ZEffectMgr::scaleBubble(engine::Node* node) {
    runAlone(node, pulse(kScaleSeconds, kBubble));
}

void ZEffectMgr::scaleLarger(engine::Node* node) {
    runAlone(node, scaleBy(kScaleSeconds, kLarger));
}

void ZEffectMgr::flyText(const std::string& text, engine::Vec2 position, engine::Rgb color) {
    auto* label = effectLayer()->emplaceChild<PlateLabel>(ZLanguageMgr::FONT_60, color);
    label->setText(text);
    label->setPosition(position);
    label->setScale(kFlyingScale);
    label->runAction(sequence({moveBy(kRiseSeconds, kRise), fadeOut(kFadeSeconds), removeSelf()}));
}

void ZEffectMgr::flyCoins(std::int64_t change, engine::Vec2 position) {
    // The sign is written here, so the amount is passed without its own: -1000 gives "- " and then
    // the format of 1000. Zero counts as a gain.
    flyText((change < 0 ? "- " : "+ ") + ZUtility::formatCoins(std::abs(change)), position, engine::kYellow);
}

void ZEffectMgr::flyCoins(std::int64_t change) {
    flyCoins(change, ZUtility::getVisibleSize().center() + kCoinsFromCenter);
}

void ZEffectMgr::removeAllEff() {
    effectLayer()->removeAllChildren();
}
