// The small helpers that every screen uses: numbers and strings, encodings, layout, sound and pictures.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/io/Audio.h"

namespace engine {
class Node;
class Polygon;
class Sprite;
class Texture;
}  // namespace engine

class ZUtility {
public:
    static ZUtility* getInstance();

    // Reads the stored sound switch.
    ZUtility();

    // ---- Numbers and strings

    template <std::integral Integer>
    static std::string toString(Integer value) {
        return std::to_string(value);
    }
    // At most six significant digits, and no trailing zeros.
    static std::string toString(float value);

    // "1.234.567", in every language.
    static std::string standardizeNumber(std::int64_t value);
    // "$1.234.567".
    static std::string formatCoins(std::int64_t amount);

    // Cuts a longer text to `maxBytes`, or before the UTF-8 character that this would split.
    static std::string standardizeString(std::string text, int maxBytes, bool dots);
    // The first occurrence only.
    static std::string replaceString(std::string text, std::string_view search, std::string_view replacement);
    // The letters A to Z only.
    static std::string toLowerString(std::string text);
    static std::string toUpperString(std::string text);
    // At the first character of `separator`. Empty pieces stay.
    static std::vector<std::string> split(const char* text, const char* separator);

    // Both ends included.
    static int randomInt(int low, int high);

    // ---- Encodings

    static std::uint32_t encodeCRC(std::string_view text);
    static std::string base64_encode(std::string_view bytes);
    // Decodes up to the first character that is not of the alphabet.
    static std::string base64_decode(std::string_view text);
    // Base64 in a fixed other order. It keeps a text from being read at a glance and protects nothing.
    static std::string my_encode(std::string_view bytes);
    static std::string my_decode(std::string_view text);

    // ---- Layout

    // In design units.
    static engine::Size getVisibleSize();
    // In pixels.
    static engine::Size getFrameSize();
    // A square counts as landscape.
    static bool isPortrait();

    // `point` is in the coordinates of the node's parent. `extra` grows the box to the right and upwards.
    static bool detectTouchOnNode(const engine::Node* node, engine::Vec2 point, engine::Size extra = {});

    // Scales the node evenly so that its content fits the box, and returns the scale.
    // A node without a size is left alone.
    static float fitRec(engine::Node* node, float width, float height, bool enlarge = false);

    // From (0, 0) to `size`: `segments` points for each corner, then the first point once more.
    static std::vector<engine::Vec2> getRoundedRectOutline(engine::Size size, float radius, int segments);
    static std::shared_ptr<engine::Polygon> createRoundedRectMaskNode(engine::Size size, float radius,
                                                                      float borderWidth, int segments);
    // Writes `segments` points of the curve into `points` from `start` on; `to` is not among them.
    static void appendCubicBezier(std::size_t start, std::vector<engine::Vec2>& points, engine::Vec2 from,
                                  engine::Vec2 control1, engine::Vec2 control2, engine::Vec2 to,
                                  int segments);

    // ---- Sound. Both switches are stored, and on at first.

    bool isCanPlaySound() const { return canPlaySound; }
    void setCanPlaySound(bool on);

    // Plays nothing, and returns 0, while the switch is off.
    static engine::audio::SoundId playSound(const std::string& file, bool loop = false, float pitch = 1);
    static void preloadSound(const std::string& file);
    static void pauseSound(engine::audio::SoundId id);
    static void resumeSound(engine::audio::SoundId id);
    static void stopSound(engine::audio::SoundId id);
    static void stopPlayAllSound();

    static bool isCanPlayBackgroundMusic();
    // Starts and stops nothing.
    static void setCanPlayBackgroundMusic(bool on);
    static void playBackgroundMusic(const std::string& file, bool loop);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void preloadBackgroundMusic(const std::string& file);
    static void stopPlayBackgroundMusic();

    // ---- Pictures

    // Loads the files in the background and calls back after the last, loaded or not.
    // False, and nothing started, while an earlier batch is running.
    bool loadImageAsync(const std::vector<std::string>& files, std::function<void()> callback);

    // Of the sprite frame of that name, else of the file.
    static std::shared_ptr<engine::Sprite> getSprite(const std::string& name);
    static std::shared_ptr<const engine::Texture> getTexture(const std::string& name);

    // Saves the screen as a PNG file in the writable folder; false when that fails.
    static bool captureScreenshoot(const std::string& fileName);

private:
    void onFinishLoadImageAsync();
    void finishBatch();

    std::size_t pendingImageCount = 0;
    std::function<void()> batchCallback;
    bool canPlaySound;
};

inline constexpr const char* kClickSound = "sound/click_mouth.mp3";

// The sound of a tapped button.
void playClick();
