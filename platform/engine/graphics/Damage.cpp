/*
 * Walks through two lists of items side by side, and gathers the shown parts of those without a
 * match into rectangles that are merged wherever they overlap.
 */
#include "engine/graphics/Damage.h"

namespace engine {
namespace {

void addDamage(std::vector<PixelRect>& damage, const PixelRect& rect) {
    const auto overlapping = std::ranges::find_if(
        damage, [&](const PixelRect& other) { return !other.intersection(rect).isEmpty(); });
    if (overlapping == damage.end()) return damage.push_back(rect);
    const PixelRect both = rect.joined(*overlapping);
    damage.erase(overlapping);
    // The joined rectangle may now touch others, so it goes through the same test; the list is one
    // shorter each time, which ends the recursion.
    addDamage(damage, both);
}

}  // namespace

// Items found in both frames in the same order need no painting; every other one does.
std::vector<PixelRect> findDamage(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
    std::vector<PixelRect> damage;
    auto next = before.begin();
    for (const DrawItem& item : after) {
        const auto same = std::find(next, before.end(), item);
        if (same == before.end()) {
            addDamage(damage, item.shown);
            continue;
        }
        // Passed over for good, as the search never goes back: from A B C to A C B, B is damaged
        // here and again as a new item.
        for (; next != same; ++next) addDamage(damage, next->shown);
        ++next;
    }
    for (; next != before.end(); ++next) addDamage(damage, next->shown);
    return damage;
}

}  // namespace engine
