/*
 * Walks the stage as drawing does, but in the scene's coordinates, and lists what a player could
 * see. The other searches filter that list, which is made anew at each call. The nodes in it are
 * borrowed, so a result should not be kept while the scene changes.
 */
#include "engine/runtime/ScreenReader.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Stage.h"

namespace engine {
namespace {

template <typename Matches>
std::optional<ScreenElement> findTopmost(const Matches& matches) {
    const auto elements = visibleElements();
    // The list runs from bottom to top, so searching from its end meets the topmost match first.
    const auto found = std::find_if(elements.rbegin(), elements.rend(),
                                    [&](const ScreenElement& element) { return matches(*element.node); });
    return found == elements.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::vector<ScreenElement> visibleElements() {
    const Engine& engine = Engine::get();
    std::vector<ScreenElement> elements;
    engine.getStage().visitVisible(
        {}, Rect::of(engine.getVisibleSize()), [&](Node& node, const Transform& toScene, const Rect& clip) {
            // Cut to the clip: a node 100 wide with 30 out of view gives a box 70 wide, whose
            // centre can still be tapped.
            const Rect box = toScene.apply(Rect::of(node.getContentSize())).intersection(clip);
            if (node.getOpacity() > 0 && !box.isEmpty()) elements.push_back({&node, box});
        });
    return elements;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const ScreenElement& element : visibleElements()) {
        if (std::string text = element.node->getShownText(); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

std::optional<ScreenElement> findText(std::string_view text) {
    // An empty text would otherwise match nodes that show none.
    return findTopmost([&](const Node& node) { return !text.empty() && node.getShownText() == text; });
}

std::optional<ScreenElement> findPicture(std::string_view name) {
    // The slash makes only whole path parts match: "star.png" finds "ui/star.png" but not
    // "bigstar.png".
    const std::string ending = "/" + std::string(name);
    return findTopmost(
        [&](const Node& node) { return !name.empty() && ("/" + node.getPictureName()).ends_with(ending); });
}

}  // namespace engine
