// All that the engine needs of the device: somewhere to draw, and the player's input.
// Window.h opens a real one; HeadlessEngine has its twin.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Geometry.h"
#include "engine/graphics/Bitmap.h"
#include "engine/scene/Input.h"

namespace engine {

struct DrawItem;

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

// Points are in pixels from the top left corner.
namespace event {
struct Pointer {
    enum class Phase { Down, Move, Up };
    Phase phase;
    Vec2 point;
};
struct Wheel {
    Vec2 point;
    Vec2 notches;
};
struct KeyPress {
    Key key;
};
// Typed or pasted.
struct Text {
    std::string text;
};
struct Composition {
    std::string text;
};
struct FileDrop {
    std::string path;
};
struct Resize {
    PixelSize size;
};
struct Background {};
struct Foreground {};
struct Quit {};
}  // namespace event

using Event = std::variant<event::Pointer, event::Wheel, event::KeyPress, event::Text, event::Composition,
                           event::FileDrop, event::Resize, event::Background, event::Foreground, event::Quit>;

class Display {
public:
    virtual ~Display() = default;

    virtual PixelSize getSize() const = 0;

    // What has happened since the last call.
    virtual std::vector<Event> takeEvents() { return {}; }

    // Returns true as soon as something happens, or false after that time.
    virtual bool awaitEvent(double /*seconds*/) { return false; }

    // Shows a frame, repainting only if it differs from the last one, and answers whether it did.
    virtual bool present(std::vector<DrawItem>&& /*items*/) { return false; }

    // Where text is being entered, so that an input method can open beside it; nothing when it is not.
    virtual void setTextInputArea(const std::optional<PixelRect>& /*area*/) {}

    virtual void setTitle(const std::string& /*title*/) {}
    virtual void setIcon(const Bitmap& /*icon*/) {}
    virtual void setKeepScreenOn(bool /*on*/) {}
};

}  // namespace engine
