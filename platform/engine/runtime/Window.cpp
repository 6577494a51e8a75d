#include "engine/runtime/Window.h"

#include <stdexcept>

#include <malloc.h>

#include "base/Log.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Pixel.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/SdlEvents.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 200;
constexpr float kShareOfDesktop = 0.88F;

[[noreturn]] void failToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

bool isVideoDriver(std::string_view name) {
    return name == SDL_GetCurrentVideoDriver();
}

// Without a graphics card SDL's accelerated renderer would be an emulation, far slower and larger than
// its software one. SDL_RENDER_DRIVER overrides the guess.
bool wantsAcceleration() {
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return std::string_view(chosen) != "software";
    std::error_code error;
    return std::filesystem::exists("/dev/dri/renderD128", error) ||
           std::filesystem::exists("/dev/nvidia0", error);
}

// The C library learns to keep freed blocks the size of a decoded background; this has it return them.
void returnLargeBlocksToSystem() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBlock = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

PixelSize comfortableSize() {
    SDL_Rect desktop{};
    float height = kPortraitDesign.height;
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) height = desktop.h * kShareOfDesktop;
    // Rounded up, so that no less than the design width is in view.
    const int rows = static_cast<int>(height);
    return {static_cast<int>(std::ceil(rows * kPortraitDesign.width / kPortraitDesign.height)), rows};
}

class Video {
public:
    Video() {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        // Without these, probing for Wayland only makes its library print an error of its own.
        if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("DISPLAY") &&
            !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            failToOpen("there is no display");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());
        // SDL settles for a driver that shows nothing when it finds no desktop.
        if ((isVideoDriver("offscreen") || isVideoDriver("dummy")) &&
            SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            failToOpen("there is no display");
        }
        // Or the window's surface would itself be shown through the accelerated renderer.
        if (isVideoDriver("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class Window : public Display {
public:
    explicit Window(const WindowOptions& options) : isAccelerated(wantsAcceleration()) {
        const PixelSize size = options.size.value_or(comfortableSize());
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                      size.width, size.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) failToOpen(SDL_GetError());
        SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
        SDL_StopTextInput();
        if (!makePainter()) failToOpen(SDL_GetError());
        logging::debug("drawing with the {} renderer", isAccelerated ? "accelerated" : "software");
    }

    PixelSize getSize() const override {
        PixelSize size;
        SDL_GetWindowSizeInPixels(window.get(), &size.width, &size.height);
        return size;
    }

    std::vector<Event> takeEvents() override {
        std::vector<Event> events;
        for (SDL_Event raw; SDL_PollEvent(&raw) != 0;) {
            noteEffectOnPainting(raw);
            if (auto event = translateEvent(raw, getDensity())) events.push_back(std::move(*event));
        }
        // Asking each time also catches a move to a denser display; the engine ignores a size it knows.
        events.emplace_back(event::Resize{getSize()});
        return events;
    }

    bool awaitEvent(double seconds) override {
        return SDL_WaitEventTimeout(nullptr, std::max(static_cast<int>(seconds * 1000), 0)) != 0;
    }

    bool present(std::vector<DrawItem>&& items) override {
        if (!painter && !makePainter()) return false;
        const std::vector<PixelRect> painted = painter->paint(std::move(items));
        if (!painted.empty()) show(painted);
        return !painted.empty();
    }

    void setTextInputArea(const std::optional<PixelRect>& area) override {
        if (area == inputArea) return;
        inputArea = area;
        // Stopping also drops a composition that was meant for another box.
        SDL_StopTextInput();
        if (!area) return;
        const auto points = [this](int pixels) { return static_cast<int>(pixels / getDensity()); };
        const SDL_Rect rect{points(area->x), points(area->y), points(area->width), points(area->height)};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&rect);
    }

    void setTitle(const std::string& title) override { SDL_SetWindowTitle(window.get(), title.c_str()); }

    void setIcon(const Bitmap& icon) override {
        Bitmap plain = icon;
        unpremultiply(plain);
        SDL_SetWindowIcon(window.get(), sdl::view(plain).get());
    }

    void setKeepScreenOn(bool on) override { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

private:
    void show(const std::vector<PixelRect>& painted) {
        if (isAccelerated) return SDL_RenderPresent(painter->getRenderer());
        std::vector<SDL_Rect> rects(painted.size());
        std::ranges::transform(painted, rects.begin(), sdl::rect);
        SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size()));
    }

    float getDensity() const {
        int width = 0;
        SDL_GetWindowSize(window.get(), &width, nullptr);
        return static_cast<float>(getSize().width) / std::max(width, 1);
    }

    bool makePainter() {
        sdl::Owned<SDL_Renderer> renderer;
        // No waiting for the monitor: a covered window would stall the game, and with it the match.
        if (isAccelerated) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        isAccelerated = renderer != nullptr;
        if (SDL_Surface* surface = isAccelerated ? nullptr : SDL_GetWindowSurface(window.get())) {
            renderer.reset(SDL_CreateSoftwareRenderer(surface));
        }
        if (!renderer) return false;
        painter = std::make_unique<Painter>(
            std::move(renderer), isAccelerated ? Painter::Target::LosesPixels : Painter::Target::KeepsPixels);
        return true;
    }

    void noteEffectOnPainting(const SDL_Event& raw) {
        const auto is = [&](SDL_WindowEventID id) {
            return raw.type == SDL_WINDOWEVENT && raw.window.event == id;
        };
        // A window gets a new surface with each size.
        if (raw.type == SDL_RENDER_DEVICE_RESET || (is(SDL_WINDOWEVENT_SIZE_CHANGED) && !isAccelerated)) {
            painter.reset();
        }
        if (painter && (is(SDL_WINDOWEVENT_SIZE_CHANGED) || is(SDL_WINDOWEVENT_EXPOSED)))
            painter->invalidate();
    }

    Video video;
    bool isAccelerated;
    sdl::Owned<SDL_Window> window;
    std::unique_ptr<Painter> painter;
    std::optional<PixelRect> inputArea;
};

}  // namespace

std::unique_ptr<Display> openWindow(const WindowOptions& options) {
    returnLargeBlocksToSystem();
    return std::make_unique<Window>(options);
}

}  // namespace engine
