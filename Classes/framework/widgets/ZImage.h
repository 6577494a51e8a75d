// The picture of the widget set: most buttons, icons and backgrounds are one. It is filled by name, from a
// file or from an address. The latest request wins, and a picture that is gone receives nothing.
#pragma once

#include <optional>
#include <string>

#include "base/MainThread.h"
#include "engine/scene/Sprite.h"
#include "framework/widgets/ComponentId.h"

class ZImage : public engine::Sprite {
public:
    static constexpr const char* kDefaultAvatar = "GUI/GUIPortal/DefaultAvatar.png";

    ZImage() = default;
    explicit ZImage(const std::string& name) { initWithName(name); }

    ComponentId id;
    bool touchable = true;
    // Shrinks while it is pressed and bubbles when it is let go.
    bool pressEffect = false;
    // What comes from a file or an address is fitted into this box, unless the box is empty.
    engine::Size targetSize;
    // Shown when that fails; without one the picture stays as it was.
    std::string fallbackName;

    // Shows the sprite frame of that name, else the packaged file. True when the picture changed.
    bool initWithName(const std::string& name);

    // At once from the texture cache, else after loading the file in the background.
    void initFromCache(const std::string& path);

    // From `fileName` in the writable folder, downloaded first if it is not there. Addresses come from
    // other players, so only a small picture is accepted.
    void initWithURL(const std::string& url, const std::string& fileName);

    // A player's picture, fitted into `box`; the default one for an empty or useless address.
    void initWithAvatar(const std::string& url, engine::Size box);

    // Shows a texture, or a part of one.
    void initWithPicture(const engine::Picture& picture);

    // Makes `box` the target size, and fits what is shown now into it, enlarging if need be.
    void fitInto(engine::Size box);

    // Scales evenly, to that displayed height.
    void scaleToHeight(float height);

    const std::string& getCurrentName() const { return currentName; }

    // Where a touch finds it, in the parent's coordinates: its resting box, also while the press effect
    // swells it over its neighbours for a moment.
    engine::Rect getTouchBox() const;

    static std::string getFilePath(const std::string& name, const std::string& url);

    void onExit() override { cancelPress(); }

private:
    friend class ZContainer;

    void beginPress();
    void endPress();
    void cancelPress();

    void finishDownload(const std::string& path);
    void loadingNCallBack(const engine::TexturePtr& texture);
    void fitTarget();

    std::string loadingPath;
    std::string currentName;
    Lifetime request;

    // The scale from before the press effect began.
    std::optional<engine::Vec2> restingScale;
    bool pressed = false;
};
