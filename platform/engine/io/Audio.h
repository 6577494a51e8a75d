// Sound effects and music. Without a sound device everything here is silent, and a file that is
// missing or cannot be decoded is recorded and skipped. Files are named as resources: "sound/move.mp3".
#pragma once

#include <string>

namespace engine::audio {

// Names one playing of an effect.
using SoundId = unsigned;
inline constexpr SoundId kNoSound = 0;

// Opens the sound device and decodes what was preloaded so far. Until then all is silent.
void open();
void close();

// Decodes the effect now, so that its first playing starts at once.
void preloadEffect(const std::string& file);

// `pitch` scales the speed, `pan` runs from -1 (left) to 1 (right) and `gain` from 0 to 1.
// Returns kNoSound only for a missing file: an effect played into silence has an id all the same.
SoundId playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                   float gain = 1);
void pauseEffect(SoundId id);
void resumeEffect(SoundId id);
void stopEffect(SoundId id);
void stopAllEffects();

void preloadMusic(const std::string& file);
void playMusic(const std::string& file, bool loop);
void pauseMusic();
void resumeMusic();
// Keeps the music loaded.
void stopMusic();

}  // namespace engine::audio
