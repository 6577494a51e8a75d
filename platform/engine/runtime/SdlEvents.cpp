/*
 * Translates one SDL event into the engine's own kind, or into nothing when the engine has no use
 * for it. Keys and window changes have helpers of their own; pointer positions are scaled from
 * window units to pixels. Texts that SDL allocated are freed on the way, even when they are not
 * used.
 */
#include "engine/runtime/SdlEvents.h"

#include "engine/graphics/Sdl.h"

namespace engine {
namespace {

using Phase = event::Pointer::Phase;

// SDL hands over some texts for the receiver to free.
std::string takeText(char* text) {
    // Frees the text on return, after it has been copied; null becomes an empty string.
    const sdl::Owned<char> owned(text);
    return owned ? owned.get() : "";
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

// `SDLK_DELETE` is 127, the end of ASCII. A Cyrillic letter in the V key's place therefore pastes,
// while on Dvorak, where that place types K, only the real V does.
bool isPaste(const SDL_Keysym& key) {
    // On a layout without Latin letters, the shortcut is known by its place.
    const bool isV = key.sym == SDLK_v || (key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_V);
    return (isV && (key.mod & KMOD_CTRL) != 0) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

std::optional<Event> translateKey(const SDL_KeyboardEvent& raw) {
    // A paste arrives as typed text and, unlike Back and Return, repeats while it is held.
    if (isPaste(raw.keysym)) return event::Text{takeText(SDL_GetClipboardText())};
    const auto key = keyOf(raw.keysym.sym);
    // Holding Back or Return counts as one press; arrows and deletions repeat.
    if (!key || (raw.repeat != 0 && (key == Key::Back || key == Key::Return))) return std::nullopt;
    return event::KeyPress{*key};
}

// Losing the focus is not the background: two windows must be able to play each other.
std::optional<Event> translateWindow(const SDL_WindowEvent& raw) {
    switch (raw.event) {
        // The return of a window may be told in more than one of these ways; the engine ignores a
        // Foreground when it is not in the background.
        case SDL_WINDOWEVENT_MINIMIZED: return event::Background{};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return event::Foreground{};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Event> translateEvent(const SDL_Event& raw, float density) {
    // Aims at the middle of the window unit: at density 2, x = 10 becomes 21, between the edges 20
    // and 22.
    const auto pixel = [density](int x, int y) { return Vec2{x + 0.5F, y + 0.5F} * density; };
    switch (raw.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (raw.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return event::Pointer{raw.button.state == SDL_PRESSED ? Phase::Down : Phase::Up,
                                  pixel(raw.button.x, raw.button.y)};
        // Sent whether or not a button is held, so a Move can come without a Down.
        case SDL_MOUSEMOTION: return event::Pointer{Phase::Move, pixel(raw.motion.x, raw.motion.y)};
        case SDL_MOUSEWHEEL:
            return event::Wheel{pixel(raw.wheel.mouseX, raw.wheel.mouseY),
                                {raw.wheel.preciseX, raw.wheel.preciseY}};
        case SDL_KEYDOWN: return translateKey(raw.key);
        case SDL_TEXTINPUT: return event::Text{raw.text.text};
        case SDL_TEXTEDITING: return event::Composition{raw.edit.text};
        // The long form of the event owns a separate text that must be freed; the short form
        // carries its text inside.
        case SDL_TEXTEDITING_EXT: return event::Composition{takeText(raw.editExt.text)};
        case SDL_DROPFILE: return event::FileDrop{takeText(raw.drop.file)};
        // Dropped text is not used, but it is still taken so that it gets freed.
        case SDL_DROPTEXT: takeText(raw.drop.file); return std::nullopt;
        case SDL_WINDOWEVENT: return translateWindow(raw.window);
        case SDL_QUIT: return event::Quit{};
        default: return std::nullopt;
    }
}

}  // namespace engine
