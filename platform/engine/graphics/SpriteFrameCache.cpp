/*
 * Maps frame names to parts of sheets, remembering for each the list it came from so that a whole
 * list can be removed at once.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include "engine/Files.h"
#include "engine/Missing.h"
#include "engine/pack/TexturePack.h"

namespace engine {

bool SpriteFrameCache::addFrames(const std::string& listFile, const TexturePtr& sheet) {
    if (!sheet) return false;
    const auto list = parseFrameList(files::read(listFile).value_or(""));
    if (!list) {
        missing::report(missing::Kind::File, listFile);
        return false;
    }
    for (const PackFrame& frame : *list) {
        // A name that is already known is taken over by the newer list, so removing the older list
        // afterwards leaves the frame in place.
        frames[frame.name] = {Picture(sheet, {frame.x, frame.y, frame.width, frame.height}, frame.name),
                              listFile};
    }
    return true;
}

void SpriteFrameCache::removeFrames(const std::string& listFile) {
    std::erase_if(frames, [&](const auto& entry) { return entry.second.listFile == listFile; });
}

Picture SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? Picture() : found->second.picture;
}

}  // namespace engine
