#include "base/Immortal.h"
#include "engine/io/UserDefaults.h"
#include "framework/util/ZUtility.h"

namespace {

namespace audio = engine::audio;
namespace user_defaults = engine::user_defaults;

constexpr const char* kSoundKey = "CanPlaySound";
constexpr const char* kMusicKey = "CanPlayBackgroundMusic";

}  // namespace

ZUtility* ZUtility::getInstance() {
    static Immortal<ZUtility> instance;
    return instance.get();
}

ZUtility::ZUtility() : canPlaySound(user_defaults::getBool(kSoundKey, true)) {}

void ZUtility::setCanPlaySound(bool on) {
    canPlaySound = on;
    user_defaults::setBool(kSoundKey, on);
}

audio::SoundId ZUtility::playSound(const std::string& file, bool loop, float pitch) {
    return getInstance()->canPlaySound ? audio::playEffect(file, loop, pitch) : audio::kNoSound;
}

void ZUtility::preloadSound(const std::string& file) {
    audio::preloadEffect(file);
}

void ZUtility::pauseSound(audio::SoundId id) {
    audio::pauseEffect(id);
}

void ZUtility::resumeSound(audio::SoundId id) {
    audio::resumeEffect(id);
}

void ZUtility::stopSound(audio::SoundId id) {
    audio::stopEffect(id);
}

void ZUtility::stopPlayAllSound() {
    audio::stopAllEffects();
}

bool ZUtility::isCanPlayBackgroundMusic() {
    return user_defaults::getBool(kMusicKey, true);
}

void ZUtility::setCanPlayBackgroundMusic(bool on) {
    user_defaults::setBool(kMusicKey, on);
}

void ZUtility::playBackgroundMusic(const std::string& file, bool loop) {
    if (isCanPlayBackgroundMusic()) audio::playMusic(file, loop);
}

void ZUtility::pauseBackgroundMusic() {
    if (isCanPlayBackgroundMusic()) audio::pauseMusic();
}

void ZUtility::resumeBackgroundMusic() {
    if (isCanPlayBackgroundMusic()) audio::resumeMusic();
}

void ZUtility::preloadBackgroundMusic(const std::string& file) {
    audio::preloadMusic(file);
}

void ZUtility::stopPlayBackgroundMusic() {
    audio::stopMusic();
}

void playClick() {
    ZUtility::playSound(kClickSound);
}
