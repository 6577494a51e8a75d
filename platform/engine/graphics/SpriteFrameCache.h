// The named frames of the sheets that are in use.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/graphics/Picture.h"

namespace engine {

class SpriteFrameCache {
public:
    // Registers the frames of a ".plist" file as parts of `sheet`. False when the sheet is null or
    // the list cannot be read.
    bool addFrames(const std::string& listFile, const TexturePtr& sheet);

    // Forgets the frames that came from that file. Sprites that show one keep it.
    void removeFrames(const std::string& listFile);

    // The null picture when there is no such frame.
    Picture find(const std::string& name) const;

private:
    struct Frame {
        Picture picture;
        std::string listFile;
    };

    std::unordered_map<std::string, Frame> frames;
};

}  // namespace engine
