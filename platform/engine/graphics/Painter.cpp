/*
 * Turns a list of items into pixels and paints as little as it can. The new list is compared with
 * the last one to find the damaged areas, and each area is painted from the topmost item known to
 * cover it upwards. Pictures come from stamps, textures kept by imprint across frames, which are
 * made the first time they are copied. When a frame has added stamps, old ones are dropped, so the
 * cache stays bounded.
 */
#include "engine/graphics/Painter.h"

#include <span>
#include <unordered_set>

#include "engine/graphics/Damage.h"
#include "engine/graphics/Pixel.h"

namespace engine {
namespace {

// Stamps that have left the screen are kept this far, for when their screen is shown again.
constexpr std::size_t kMaxSparePixels = 1'200'000;
constexpr std::size_t kMaxSpareStamps = 256;

// Adding 127 rounds to the nearest value, and a tint of 255 changes nothing: 200 by 100 gives
// 20127 / 255, which is 78.
Rgba tinted(Rgba color, Rgba tint) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

bool isTurned(const DrawItem& item) {
    return item.imprint.turn != Transform{};
}

// An icon that pulses goes through the same few sizes for as long as it is shown.
bool mayPulse(const Imprint& imprint) {
    constexpr int kLargestIcon = 200 * 200;
    return imprint.turn == Transform{} && imprint.width * imprint.height <= kLargestIcon;
}

}  // namespace

// Imprints that differ only in height or turn share a hash, and operator== tells them apart.
std::size_t Painter::ImprintHash::operator()(const Imprint& imprint) const {
    return std::hash<ArtworkPtr>()(imprint.artwork) * 31 + imprint.width;
}

Painter::Painter(sdl::Owned<SDL_Renderer> renderer, Target target)
    : renderer(std::move(renderer)), target(target) {}

std::vector<PixelRect> Painter::paint(std::vector<DrawItem> items) {
    if (isValid && items == frame) return {};

    PixelRect screen;
    SDL_GetRendererOutputSize(renderer.get(), &screen.width, &screen.height);
    // The comparison needs the old frame, so it must come before the new list replaces it. A
    // target that loses its pixels gets the whole screen painted, as does the first frame after
    // invalidate.
    auto damage = isValid && target == Target::KeepsPixels ? findDamage(frame, items) : std::vector{screen};
    frame = std::move(items);
    ++frameNumber;
    isValid = true;

    const std::size_t stampsBefore = stamps.size();
    for (PixelRect& area : damage) {
        area = area.intersection(screen);
        if (!area.isEmpty()) paintArea(area);
    }
    // SDL may hold draw calls back in a queue; this carries them out before paint returns.
    SDL_RenderFlush(renderer.get());
    if (stamps.size() > stampsBefore) dropOldStamps();
    return damage;
}

void Painter::paintArea(const PixelRect& area) {
    const auto clipTo = [this](const PixelRect& part) {
        const SDL_Rect clip = sdl::rect(part);
        SDL_RenderSetClipRect(renderer.get(), &clip);
    };
    const auto cover =
        std::find_if(frame.rbegin(), frame.rend(), [&](const DrawItem& item) { return hides(item, area); });
    // With no cover, black wipes out the last frame's pixels and gives translucent items something
    // to blend with.
    if (cover == frame.rend()) {
        clipTo(area);
        fill(area, withAlpha(kBlack, kOpaque));
    }
    for (const DrawItem& item :
         std::span(cover == frame.rend() ? frame.begin() : cover.base() - 1, frame.end())) {
        const PixelRect part = item.shown.intersection(area);
        if (part.isEmpty()) continue;
        // The copy below always draws the whole box, so this clip alone keeps it within the shown
        // part and the area.
        clipTo(part);
        if (const auto color = item.imprint.artwork->getFlatColor(); color && !isTurned(item)) {
            fill(part, tinted(*color, item.tint));
        } else {
            copy(item);
        }
    }
}

bool Painter::hides(const DrawItem& item, const PixelRect& area) const {
    if (item.tint.a != kOpaque || item.shown.intersection(area) != area) return false;
    // Only a stamp tells whether an artwork is opaque, so an item not yet stamped does not count
    // as a cover. That costs some painting, but never a wrong picture.
    const auto found = stamps.find(item.imprint);
    return found != stamps.end() && found->second.isOpaque && found->second.texture != nullptr;
}

void Painter::fill(const PixelRect& area, Rgba color) {
    const SDL_Rect rect = sdl::rect(area);
    SDL_SetRenderDrawBlendMode(renderer.get(), color.a == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer.get(), &rect);
}

void Painter::copy(const DrawItem& item) {
    const auto [entry, isNew] = stamps.try_emplace(item.imprint);
    Stamp& stamp = entry->second;
    if (isNew) stamp = makeStamp(item);
    SDL_Texture* texture = stamp.texture.get();
    // A stamp whose texture could not be made stays in the map, so the artwork is not rasterised
    // again at each copy.
    if (texture == nullptr) return;

    const bool isOpaque = stamp.isOpaque && item.tint.a == kOpaque;
    const SDL_Rect box = sdl::rect(item.box);
    SDL_SetTextureBlendMode(texture, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The tint is not part of the imprint, so items with different tints share a texture, and both
    // must be set anew for each copy.
    SDL_SetTextureColorMod(texture, item.tint.r, item.tint.g, item.tint.b);
    SDL_SetTextureAlphaMod(texture, item.tint.a);
    SDL_RenderCopy(renderer.get(), texture, nullptr, &box);
}

Painter::Stamp Painter::makeStamp(const DrawItem& item) const {
    const Imprint& imprint = item.imprint;
    Bitmap bitmap = imprint.artwork->rasterise(imprint.width, imprint.height);
    // The box's size follows from the imprint alone, so a stamp made for one item fits the others
    // with an equal imprint.
    if (isTurned(item)) bitmap = bitmap.turned(imprint.turn, item.box.width, item.box.height);

    // The software renderer cannot blend premultiplied pixels.
    Stamp stamp;
    stamp.isOpaque = unpremultiply(bitmap);
    stamp.pixelCount = bitmap.pixels.size();
    stamp.texture.reset(SDL_CreateTexture(renderer.get(),
                                          stamp.isOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
    SDL_UpdateTexture(stamp.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * sdl::kBytesPerPixel);
    return stamp;
}

void Painter::dropOldStamps() {
    std::unordered_set<const Artwork*> onScreen;
    for (const DrawItem& item : frame) {
        onScreen.insert(item.imprint.artwork.get());
        // Marks what the frame holds, not what was just painted, so an undamaged item keeps its
        // stamp too.
        if (const auto found = stamps.find(item.imprint); found != stamps.end()) {
            found->second.lastFrame = frameNumber;
        }
    }
    std::unordered_map<const Artwork*, long> stampCounts;
    for (const auto& [imprint, stamp] : stamps) ++stampCounts[imprint.artwork.get()];
    std::erase_if(stamps, [&](const auto& entry) {
        const auto& [imprint, stamp] = entry;
        if (stamp.lastFrame == frameNumber) return false;
        long& count = stampCounts[imprint.artwork.get()];
        // Something that grows or spins needs a new stamp every frame, and hardly ever the old one again.
        const bool hasPassed = onScreen.contains(imprint.artwork.get()) && !mayPulse(imprint);
        // An artwork that only stamps still hold has no screen to come back with, and keeps its texture
        // alive.
        const bool goes = hasPassed || imprint.artwork.use_count() == count;
        // Each stamp holds one reference to its artwork, and erasing it gives that up, so the
        // count must fall with it: of three stamps that alone hold an artwork, the first goes at 3
        // == 3, the next at 2 == 2.
        count -= goes ? 1 : 0;
        return goes;
    });

    std::vector<decltype(stamps)::iterator> spare;
    for (auto entry = stamps.begin(); entry != stamps.end(); ++entry) {
        if (entry->second.lastFrame != frameNumber) spare.push_back(entry);
    }
    // Latest first, so the oldest go when a limit is passed. Erasing one entry leaves the
    // iterators to the others valid.
    std::ranges::sort(spare, std::greater(), [](auto entry) { return entry->second.lastFrame; });
    std::size_t pixels = 0;
    std::size_t count = 0;
    for (const auto entry : spare) {
        pixels += entry->second.pixelCount;
        // Erased stamps still count, so all after the first one over the limit go too: with
        // 700,000, 600,000 and 10,000 pixels, only the first stays.
        if (++count > kMaxSpareStamps || pixels > kMaxSparePixels) stamps.erase(entry);
    }
}

}  // namespace engine
