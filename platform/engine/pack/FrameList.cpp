// A frame list is a property list whose "frames" dictionary maps each name to its x, y, width and height.
#include <pugixml.hpp>

#include "engine/pack/TexturePack.h"

namespace engine {
namespace {

// In a property list's dictionary, each <key> is followed by its value.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (name == key.child_value()) return key.next_sibling();
    }
    return {};
}

std::optional<PackFrame> readFrame(pugi::xml_node key) {
    const auto number = [&](std::string_view name) {
        return valueOf(key.next_sibling(), name).text().as_int(-1);
    };
    PackFrame frame{key.child_value(), number("x"), number("y"), number("width"), number("height")};
    if (frame.name.empty() || frame.x < 0 || frame.y < 0 || frame.width <= 0 || frame.height <= 0)
        return std::nullopt;
    return frame;
}

}  // namespace

std::optional<std::vector<PackFrame>> parseFrameList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node list = valueOf(document.child("plist").child("dict"), "frames");
    if (std::string_view(list.name()) != "dict") return std::nullopt;

    std::vector<PackFrame> frames;
    for (const pugi::xml_node key : list.children("key")) {
        std::optional<PackFrame> frame = readFrame(key);
        if (!frame) return std::nullopt;
        frames.push_back(std::move(*frame));
    }
    return frames;
}

}  // namespace engine
